#pragma once

#include <string>
#include <string_view>

namespace veltrix::core {

/// Paths as text. For a name that comes from outside the program, join with `SafePath` instead.
class Path {
public:
    /// Joins with exactly one separator; an empty part is skipped. A rooted `name` stays inside `folder`.
    static std::string Combine(std::string_view folder, std::string_view name);

    template <class... More>
    static std::string Combine(std::string_view folder, std::string_view name, std::string_view next,
                               const More&... more) {
        return Combine(Combine(folder, name), next, more...);
    }

    /// "a/b" of "a/b/c.txt"; empty when there is no folder part.
    static std::string GetDirectoryName(std::string_view path);
    /// "c.txt" of "a/b/c.txt".
    static std::string GetFileName(std::string_view path);
    /// "c" of "a/b/c.txt".
    static std::string GetFileNameWithoutExtension(std::string_view path);
    /// ".txt" of "a/b/c.txt"; empty when the name has no dot.
    static std::string GetExtension(std::string_view path);
    /// Absolute, without "." and ".." components or a trailing separator.
    static std::string GetFullPath(std::string_view path);
    /// `path` as seen from `folder`, or `path` itself when there is no such form.
    static std::string GetRelativePath(std::string_view folder, std::string_view path);
};

}  // namespace veltrix::core
