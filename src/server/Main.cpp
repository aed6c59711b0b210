/*
 * Runs the back end as a program of its own: the command line fills the options, the server
 * starts, its URL is printed, and the main thread sleeps until SIGINT or SIGTERM. Failures to
 * start go to stderr with exit code 1.
 */
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "server/LocalServer.h"

int main(int argc, char** argv) {
    veltrix::server::ServerOptions options{.port = 8080};
    CLI::App app("The Veltrix back end. Point the game at it with --server URL.");
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "The port; 0 takes a free one")->capture_default_str();
    app.add_option("--content", options.contentFolder, "The folder to serve instead of the shipped one")
        ->check(CLI::ExistingDirectory);
    app.add_option("--data-dir", options.dataFolder, "Where uploads and players' records are kept");
    CLI::Option* key = app.add_option("--key", options.privateKeyFile, "The certificate's private key");
    app.add_option("--cert", options.certificateFile, "A PEM certificate, to serve https")->needs(key);
    // Returns from main on --help or a bad argument.
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that they all inherit the mask and only sigwait sees these.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    try {
        const veltrix::server::LocalServer server(options);
        server.WaitUntilServing();
        fmt::print("{}\n", server.BaseUrl());
        // Output to a pipe is buffered, so without this a parent process would not see the URL
        // while the server runs.
        std::fflush(stdout);
        int signal = 0;
        // Returning after the signal destroys the server, which stops it in order.
        sigwait(&endSignals, &signal);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
