/*
 * Puts one controller in front of the Android implementation: calls are forwarded to it, and its
 * events are raised again as the controller's own. The constructor only registers the controller;
 * `OnInitialize` makes the implementation, connects the events and starts it. The controller
 * counts as initialised once the implementation says that it is. Removal of user data is the one
 * event with logic of its own, as it gathers the answers of several handlers into one.
 */
#include "platform/app/QuilAppController.h"

#include "core/container/ContainerExceptions.h"
#include "engine/scene/Application.h"
#include "platform/app/ServerTimeProvider.h"

namespace veltrix::platform {

QuilAppController::QuilAppController(std::shared_ptr<core::IServerTimeProvider> serverTimeProvider)
    : _serverTimeProvider(std::move(serverTimeProvider)) {
    // From here `GetInstance` can find the controller, although calls that need the implementation
    // throw until `OnInitialize` has made it.
    WrapperContext::Bind<IQuilAppController>(this);
}

std::unique_ptr<QuilAppControllerAndroid> QuilAppController::GetImplementation() {
    return std::make_unique<QuilAppControllerAndroid>();
}

void QuilAppController::OnInitialize() {
    _implementation = GetImplementation();
    QuilAppControllerAndroid& implementation = *_implementation;
    // The default provider reads its time from the implementation, so it can be made only after
    // it.
    if (!_serverTimeProvider) _serverTimeProvider = std::make_shared<ServerTimeProvider>(&implementation);
    // `KServerTime` gets a bare pointer; `_serverTimeProvider` is what keeps the provider alive.
    core::KServerTime::Initialize(_serverTimeProvider.get());

    implementation.SessionStateChanged.Subscribe(this,
                                                 [this](QuilSessionState state) { SessionStateChanged.Raise(state); });
    implementation.ConsentAccepted.Subscribe(this, [this](bool isAccepted) { ConsentAccepted.Raise(isAccepted); });
    implementation.ConsentShown.Subscribe(this, [this] { ConsentShown.Raise(); });
    implementation.AppStateChanged.Subscribe(this, [this](QuilAppState state) { AppStateChanged.Raise(state); });
    implementation.RemoveUserData.Subscribe(this, &QuilAppController::OnRemoveUserData);
    implementation.ContactSupport.Subscribe(this, [this] { ContactSupport.Raise(); });
    implementation.KuidUpdated.Subscribe(this, [this](const std::string& kuid) { KuidUpdated.Raise(kuid); });
    Application::FocusChanged().Subscribe(this, &QuilAppController::OnFocusChanged);
    Application::Quitting().Subscribe(this, &QuilAppController::OnQuitting);
    implementation.Initialized().Subscribe(this, &QuilAppController::OnImplementationInitialized);

    // Comes after the subscriptions, so that an event raised during this call, `Initialized`
    // included, finds its handler.
    implementation.Initialize();
}

void QuilAppController::OnImplementationInitialized(core::IKInitialize&) {
    _implementation->Initialized().UnsubscribeAll(this);
    SetInitialized();
}

// The application's events do not belong to this object, so its handlers are taken off them by
// hand.
void QuilAppController::OnQuitting() {
    Application::FocusChanged().UnsubscribeAll(this);
    Application::Quitting().UnsubscribeAll(this);
}

void QuilAppController::OnRemoveUserData(Action completion) {
    // With no handler nobody would ever answer, so the native side is told at once that the
    // removal is done.
    if (RemoveUserData.SubscriberCount() == 0) return completion();
    // A second request while one is pending takes its place.
    _removalCompletion = std::move(completion);
    // Set before the event is raised, because a handler may answer from inside `Raise`. With two
    // handlers the count goes from 2 to 1 to 0, and the second answer completes the removal.
    _pendingRemovals = RemoveUserData.SubscriberCount();
    RemoveUserData.Raise({this, &QuilAppController::OnListenerRemovedData});
}

void QuilAppController::OnListenerRemovedData() {
    // The first test drops an answer that comes when none is awaited, so the count cannot go below
    // zero and an emptied action is not called.
    if (_pendingRemovals <= 0 || --_pendingRemovals > 0) return;
    // The member is emptied before the action runs, so a new request made from within the action
    // can store its own completion.
    std::exchange(_removalCompletion, nullptr)();
}

// The forwarding methods go through here, so calling one too early gives a named exception and not
// a null dereference. `InstallDate` does its own test and returns a default date instead.
QuilAppControllerAndroid& QuilAppController::Implementation() const {
    if (!_implementation) throw core::KNotInitializedException(TypeKey::Of<QuilAppController>());
    return *_implementation;
}

int32_t QuilAppController::SessionNumber() const {
    return Implementation().SessionNumber();
}

int32_t QuilAppController::SessionNs() const {
    return Implementation().SessionNs();
}

std::string QuilAppController::Kaid() const {
    return Implementation().Kaid();
}

std::string QuilAppController::InstallationId() const {
    return Implementation().InstallationId();
}

std::string QuilAppController::AdvertisingId() const {
    return Implementation().AdvertisingId();
}

std::string QuilAppController::Kuid() const {
    return Implementation().Kuid();
}

void QuilAppController::SetKuid(std::string_view kuid) {
    Implementation().SetKuid(kuid);
}

bool QuilAppController::IsConsentAccepted() const {
    return Implementation().IsConsentAccepted();
}

void QuilAppController::ShowPrivacyRights() {
    Implementation().ShowPrivacyRights();
}

void QuilAppController::ShowPrivacyPreferences() {
    Implementation().ShowPrivacyPreferences();
}

bool QuilAppController::IsPrivacyPreferencesAvailable() const {
    return Implementation().IsPrivacyPreferencesAvailable();
}

QuilRegion QuilAppController::GetRegion() const {
    return Implementation().GetRegion();
}

void QuilAppController::ShowPrivacyPolicy() {
    Implementation().ShowPrivacyPolicy();
}

void QuilAppController::ShowTerms() {
    Implementation().ShowTerms();
}

void QuilAppController::SendEventWithConsentParams(std::string_view eventId) {
    Implementation().SendEventWithConsentParams(eventId);
}

void QuilAppController::AppSettingsPressed() {
    Implementation().AppSettingsPressed();
}

void QuilAppController::AppSettingsAboutPressed() {
    Implementation().AppSettingsAboutPressed();
}

}  // namespace veltrix::platform
