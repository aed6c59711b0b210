/*
 * Holds the tunable data of the postcard screens as plain value structs with very little behaviour
 * of their own. A member's initializer is its fallback, and a static Schema() pairs file keys with
 * member pointers, so the engine's settings code can fill an object generically. Data runs from a
 * package's file through the schema into an object whose defaults are already in place, so a key
 * missing from the file leaves its default standing; ReadTemplateParameters does this for
 * templates. Larger structs hold smaller ones by value or in vectors, so one read fills a whole
 * tree. IsDataValid, where declared, covers rules that a member's type cannot express.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/BundleTemplate.h"
#include "engine/assets/Settings.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Curve.h"
#include "liveops/events_ui/common/CommonEventRewardPages.h"

// The design data that an event's Resources and Banner packages bring for the postcard screens. Every member has the
// default that the screens use where a file is silent. Sprites and templates are named by their asset names in the
// package; an empty name is none.
namespace veltrix::postcard {

using engine::Setting;
using engine::SettingsSchema;

/// The timings and sprites shared by the wallet, the tiles and the screen. Seconds, unless named otherwise.
struct PostcardWalletAnimationSettings {
    // Spelled out as a literal instead of derived from the struct, so renaming the struct leaves
    // this string as it is. Being static, it belongs to the type: it takes no room in an object
    // and has no entry in Schema().
    static constexpr std::string_view kSettingsType = "PostcardWalletAnimationSettings";

    // Signed, so a file can also give a negative order.
    int32_t AdditionalSortingOrder = 2;
    std::string CurrencyIcon;
    float CreationDelay = 0.1f;
    float CreationFlyDuration = 0.5f;
    float FlyStageDelay = 0;
    float FlyDelay = 0.05f;
    float FlyDuration = 0.8f;
    // With the defaults, delay and duration add up to 0.65 + 0.15 = 0.8, the same figure as
    // FlyDuration. Nothing ties the three together, so a file that changes FlyDuration alone also
    // loses that match.
    float FlyFadeDelay = 0.65f;
    float FlyFadeDuration = 0.15f;
    // Eases are kept as four plain numbers because that is what a file can carry; a Curve is made
    // from such numbers only when it is asked for, as FlyStepEase() does.
    Vec4 FlyStepEaseParams{0.65f, 0, 1, 1};
    // The second number is negative by default, so a check that holds ease numbers to 0..1 would
    // reject this struct's own defaults.
    Vec4 FlyEaseParams{0.6f, -1, 0.85f, 1};
    float FlyScaleDuration = 0.8f;
    float FlyAdditionalFadeDuration = 0.6f;
    // The spelling of this name is also the spelling of its file key in Schema(). Changing the key
    // string would leave files that use the present one without effect on this member, which would
    // then stay at 0.1; renaming only the C++ member does not touch the files.
    float FlyAddtitionalsDelay = 0.1f;
    float FlyScaleDelay = 0;
    // A scale, not a duration, although it sits among timings: 0.3 is three tenths of full size.
    float FlyTargetScale = 0.3f;
    float LockerTopJumpDelay = 0.2f;
    float LockerTopJumpHeight = 5.6f;
    float LockerTopJumpDuration = 2;
    float LockerScaleDuration = 0.25f;
    float SelectNextDelay = 1.95f;
    float CounterChangeStartDelay = 1;
    float CounterChangeDelay = 0.1f;
    float BlickAnimationDuration = 1;
    Vec4 BlickEaseParams{0.64f, 0.04f, 0.35f, 1};
    std::string BlickSprite;
    // The default delay and duration add up to 0.5 + 0.5 = 1, equal to BlickAnimationDuration. The
    // values are independent, so lengthening the animation in a file does not move the fade with
    // it.
    float BlickFadeDelay = 0.5f;
    float BlickFadeDuration = 0.5f;
    // The type already rules out negative counts but still admits 0, which is the case that
    // IsDataValid() is there to turn down.
    uint32_t FragmentsLimit = 3;
    float StackShowDuration = 0.6f;
    float CounterHideDelay = 0.5f;
    float CounterHideDuration = 0.1f;
    float FlyStepDuration = 0.4f;
    float FlyStepDelay = 0.1f;
    // A second set of ease numbers beside FlyStepEaseParams, with its own file key; setting one
    // leaves the other at its default.
    Vec4 FlyStepRewardedEaseParams{0.55f, 0.05f, 0.67f, 0.19f};
    std::string CurrencyIconLarge;
    std::string CurrencyIconLargeShadow;
    float BlanceIconScaleDelay = 0.3f;
    float BlanceIconScaleDuration = 0.3f;
    // A scale where 1 is the natural size, so the default is a growth of one tenth. It is the only
    // one of the three BlanceIcon members that is not in seconds.
    float BlanceIconScale = 1.1f;
    float BatchSelectDelay = 2.1f;
    float BatchSelectDuration = 0.2f;
    float BatchHideDelay = 0.8f;
    float BatchHideDuration = 0.25f;
    float BatchHideRowDelay = 0.1f;
    float BatchSelectLevelHideDuration = 0.2f;
    float BatchSelectLevelShowDuration = 0.3f;
    float BatchSelectLevelShowDelay = 0.1f;
    float SelectLevelAnimationDuration = 0.6f;

    /// The income flies' path ease, built anew on every read.
    engine::Curve FlyStepEase() const;

    /// A batch or an income needs at least one fragment.
    bool IsDataValid(std::string& error) const;

    using S = PostcardWalletAnimationSettings;
    // Links each file key to a member pointer, whose type tells the reader what kind of value to
    // expect. A member added above without an entry here compiles, but a file can never change it.
    // Since this is a function body, it is compiled with the struct complete and may name members
    // declared anywhere in it. The key strings are the file format; the C++ names are not.
    static constexpr auto Schema() {
        return SettingsSchema{Setting("AdditionalSortingOrder", &S::AdditionalSortingOrder),
                              Setting("CurrencyIcon", &S::CurrencyIcon),
                              Setting("CreationDelay", &S::CreationDelay),
                              Setting("CreationFlyDuration", &S::CreationFlyDuration),
                              Setting("FlyStageDelay", &S::FlyStageDelay),
                              Setting("FlyDelay", &S::FlyDelay),
                              Setting("FlyDuration", &S::FlyDuration),
                              Setting("FlyFadeDelay", &S::FlyFadeDelay),
                              Setting("FlyFadeDuration", &S::FlyFadeDuration),
                              Setting("FlyStepEaseParams", &S::FlyStepEaseParams),
                              Setting("FlyEaseParams", &S::FlyEaseParams),
                              Setting("FlyScaleDuration", &S::FlyScaleDuration),
                              Setting("FlyAdditionalFadeDuration", &S::FlyAdditionalFadeDuration),
                              Setting("FlyAddtitionalsDelay", &S::FlyAddtitionalsDelay),
                              Setting("FlyScaleDelay", &S::FlyScaleDelay),
                              Setting("FlyTargetScale", &S::FlyTargetScale),
                              Setting("LockerTopJumpDelay", &S::LockerTopJumpDelay),
                              Setting("LockerTopJumpHeight", &S::LockerTopJumpHeight),
                              Setting("LockerTopJumpDuration", &S::LockerTopJumpDuration),
                              Setting("LockerScaleDuration", &S::LockerScaleDuration),
                              Setting("SelectNextDelay", &S::SelectNextDelay),
                              Setting("CounterChangeStartDelay", &S::CounterChangeStartDelay),
                              Setting("CounterChangeDelay", &S::CounterChangeDelay),
                              Setting("BlickAnimationDuration", &S::BlickAnimationDuration),
                              Setting("BlickEaseParams", &S::BlickEaseParams),
                              Setting("BlickSprite", &S::BlickSprite),
                              Setting("BlickFadeDelay", &S::BlickFadeDelay),
                              Setting("BlickFadeDuration", &S::BlickFadeDuration),
                              Setting("FragmentsLimit", &S::FragmentsLimit),
                              Setting("StackShowDuration", &S::StackShowDuration),
                              Setting("CounterHideDelay", &S::CounterHideDelay),
                              Setting("CounterHideDuration", &S::CounterHideDuration),
                              Setting("FlyStepDuration", &S::FlyStepDuration),
                              Setting("FlyStepDelay", &S::FlyStepDelay),
                              Setting("FlyStepRewardedEaseParams", &S::FlyStepRewardedEaseParams),
                              Setting("CurrencyIconLarge", &S::CurrencyIconLarge),
                              Setting("CurrencyIconLargeShadow", &S::CurrencyIconLargeShadow),
                              Setting("BlanceIconScaleDelay", &S::BlanceIconScaleDelay),
                              Setting("BlanceIconScaleDuration", &S::BlanceIconScaleDuration),
                              Setting("BlanceIconScale", &S::BlanceIconScale),
                              Setting("BatchSelectDelay", &S::BatchSelectDelay),
                              Setting("BatchSelectDuration", &S::BatchSelectDuration),
                              Setting("BatchHideDelay", &S::BatchHideDelay),
                              Setting("BatchHideDuration", &S::BatchHideDuration),
                              Setting("BatchHideRowDelay", &S::BatchHideRowDelay),
                              Setting("BatchSelectLevelHideDuration", &S::BatchSelectLevelHideDuration),
                              Setting("BatchSelectLevelShowDuration", &S::BatchSelectLevelShowDuration),
                              Setting("BatchSelectLevelShowDelay", &S::BatchSelectLevelShowDelay),
                              Setting("SelectLevelAnimationDuration", &S::SelectLevelAnimationDuration)};
    }
};

/// The screen's vertical bands and the card's side, in screen units.
struct PostcardEventScreenDynamicConfiguratorSettings {
    // The members form three parallel families, told apart by the prefixes Phone, Tablet and
    // TabletL. A value has no fallback to another family here: card header, paginator and button
    // are 36, 20 and 50 for both Phone and Tablet, yet changing the Phone ones leaves the Tablet
    // ones alone.
    float PhoneConstTopOffset = 82;
    float PhoneConstCardHeader = 36;
    float PhoneConstPaginator = 20;
    float PhoneConstButton = 50;
    // The defaults of the members with Percent in their names run from 0.05 up to 2 across this
    // struct, so they must not be clamped to 0..1 or read as parts of a hundred.
    float PhoneDynamicTopSpacePercent = 1;
    // Named as a maximum and not as a percent, unlike the top and bottom spaces around it; its
    // default of 24 is on the scale of the Const members.
    float PhoneDynamicMiddleSpaceMax = 24;
    float PhoneDynamicBottomSpacePercent = 1.5f;
    float PhoneDynamicBottomShiftPercent = 0.05f;
    // The Wallet suffix marks a separate set of values beside the plain ones. Both sets are always
    // present in the object, so tuning PhoneDynamicTopSpacePercent does not alter this one.
    float PhoneDynamicTopSpacePercentWallet = 2;
    float PhoneDynamicBeforeButtonsPercentWallet = 2;
    float PhoneDynamicAfterButtonsPercentWallet = 1;
    float PhoneConstWalletHeight = 36;
    float PhoneConstWalletTopOffset = 52;
    float PhoneConstCardXOffset = 16;
    float TabletConstTopOffset = 44;
    float TabletConstTimer = 48;
    float TabletConstCardHeader = 36;
    float TabletConstPaginator = 20;
    float TabletConstButton = 50;
    float TabletConstWalletHeight = 36;
    float TabletConstTimerOffset = 24;
    float TabletConstPaginatorSpace = 40;
    float TabletDynamicTopSpacePercent = 1;
    float TabletDynamicMiddleSpacePercent = 1;
    float TabletDynamicBottomSpacePercent = 2;
    float TabletCardPercent = 0.5f;
    // With the defaults, this and the next member make 16 + 28 = 44, against 24 + 40 = 64 for the
    // pair without the suffix, so the wallet set leaves 20 units more for the rest of the screen.
    float TabletConstTimerOffsetWallet = 16;
    float TabletConstPaginatorSpaceWallet = 28;
    // The TabletL family repeats only part of the Tablet one: it has no top offset, timer, card
    // header, paginator, button or wallet height of its own. A file therefore cannot set those six
    // apart for TabletL.
    float TabletLConstTimerOffset = 16;
    float TabletLConstPaginatorSpace = 16;
    float TabletLDynamicTopSpacePercent = 1;
    float TabletLDynamicMiddleSpacePercent = 1;
    float TabletLDynamicBottomSpacePercent = 2;
    // A little above TabletCardPercent, 0.55 against 0.5. Both are below 1, unlike the space
    // percents, whose defaults in the two tablet families are 1 or 2.
    float TabletLCardPercent = 0.55f;
    float TabletLConstTimerOffsetWallet = 12;
    float TabletLConstPaginatorSpaceWallet = 16;
    float DefaultAvatarBadgeOffset = 16;
    float PhoneAvatarBadgeIphoneSeOffset = 4;

    using S = PostcardEventScreenDynamicConfiguratorSettings;
    // This struct has no kSettingsType; in these types it is reached as the
    // DynamicConfiguratorSettings member of PostcardEventScreenSettingsScriptable. Its entries all
    // name plain floats, so the schema itself sets no limits on sign or size.
    static constexpr auto Schema() {
        return SettingsSchema{
            Setting("PhoneConstTopOffset", &S::PhoneConstTopOffset),
            Setting("PhoneConstCardHeader", &S::PhoneConstCardHeader),
            Setting("PhoneConstPaginator", &S::PhoneConstPaginator),
            Setting("PhoneConstButton", &S::PhoneConstButton),
            Setting("PhoneDynamicTopSpacePercent", &S::PhoneDynamicTopSpacePercent),
            Setting("PhoneDynamicMiddleSpaceMax", &S::PhoneDynamicMiddleSpaceMax),
            Setting("PhoneDynamicBottomSpacePercent", &S::PhoneDynamicBottomSpacePercent),
            Setting("PhoneDynamicBottomShiftPercent", &S::PhoneDynamicBottomShiftPercent),
            Setting("PhoneDynamicTopSpacePercentWallet", &S::PhoneDynamicTopSpacePercentWallet),
            Setting("PhoneDynamicBeforeButtonsPercentWallet", &S::PhoneDynamicBeforeButtonsPercentWallet),
            Setting("PhoneDynamicAfterButtonsPercentWallet", &S::PhoneDynamicAfterButtonsPercentWallet),
            Setting("PhoneConstWalletHeight", &S::PhoneConstWalletHeight),
            Setting("PhoneConstWalletTopOffset", &S::PhoneConstWalletTopOffset),
            Setting("PhoneConstCardXOffset", &S::PhoneConstCardXOffset),
            Setting("TabletConstTopOffset", &S::TabletConstTopOffset),
            Setting("TabletConstTimer", &S::TabletConstTimer),
            Setting("TabletConstCardHeader", &S::TabletConstCardHeader),
            Setting("TabletConstPaginator", &S::TabletConstPaginator),
            Setting("TabletConstButton", &S::TabletConstButton),
            Setting("TabletConstWalletHeight", &S::TabletConstWalletHeight),
            Setting("TabletConstTimerOffset", &S::TabletConstTimerOffset),
            Setting("TabletConstPaginatorSpace", &S::TabletConstPaginatorSpace),
            Setting("TabletDynamicTopSpacePercent", &S::TabletDynamicTopSpacePercent),
            Setting("TabletDynamicMiddleSpacePercent", &S::TabletDynamicMiddleSpacePercent),
            Setting("TabletDynamicBottomSpacePercent", &S::TabletDynamicBottomSpacePercent),
            Setting("TabletCardPercent", &S::TabletCardPercent),
            Setting("TabletConstTimerOffsetWallet", &S::TabletConstTimerOffsetWallet),
            Setting("TabletConstPaginatorSpaceWallet", &S::TabletConstPaginatorSpaceWallet),
            Setting("TabletLConstTimerOffset", &S::TabletLConstTimerOffset),
            Setting("TabletLConstPaginatorSpace", &S::TabletLConstPaginatorSpace),
            Setting("TabletLDynamicTopSpacePercent", &S::TabletLDynamicTopSpacePercent),
            Setting("TabletLDynamicMiddleSpacePercent", &S::TabletLDynamicMiddleSpacePercent),
            Setting("TabletLDynamicBottomSpacePercent", &S::TabletLDynamicBottomSpacePercent),
            Setting("TabletLCardPercent", &S::TabletLCardPercent),
            Setting("TabletLConstTimerOffsetWallet", &S::TabletLConstTimerOffsetWallet),
            Setting("TabletLConstPaginatorSpaceWallet", &S::TabletLConstPaginatorSpaceWallet),
            Setting("DefaultAvatarBadgeOffset", &S::DefaultAvatarBadgeOffset),
            Setting("PhoneAvatarBadgeIphoneSeOffset", &S::PhoneAvatarBadgeIphoneSeOffset)};
    }
};

/// The asset at the bundle's `eventScreenSettingsPath`: what the screen builds its cards and effects from.
struct PostcardEventScreenSettingsScriptable {
    // Marks the outer asset. PostcardWalletAnimationSettings has a type string of its own although
    // it is held below as a plain member.
    static constexpr std::string_view kSettingsType = "PostcardEventScreenSettingsScriptable";

    /// Templates of the package.
    std::string PostcardStageViewTemplate;
    // Empty by default, like the stage template above it, so an object that no file has filled
    // cannot meet the rule of IsDataValid().
    std::string PostcardLevelViewTemplate;
    // The two particle maker names are not part of the documented validity rule, so an asset with
    // either or both of them empty can still count as valid.
    std::string ParticleMakerTemplate;
    std::string ParticleMakerNewTemplate;
    // Held by value, so the block exists even when the file says nothing about it, and then
    // carries the defaults of its own struct. Code that reads it needs no null check.
    PostcardEventScreenDynamicConfiguratorSettings DynamicConfiguratorSettings;
    // The rule on FragmentsLimit belongs to the nested type's own IsDataValid(), whereas the one
    // declared below is described only in terms of the card templates.
    PostcardWalletAnimationSettings WalletAnimationSettings;

    /// Both card templates are needed.
    bool IsDataValid(std::string& error) const;

    using S = PostcardEventScreenSettingsScriptable;
    // The last two entries point at structs that have a Schema() of their own, which is how one
    // read descends into the nested blocks. The other four are plain names.
    static constexpr auto Schema() {
        return SettingsSchema{Setting("PostcardStageViewTemplate", &S::PostcardStageViewTemplate),
                              Setting("PostcardLevelViewTemplate", &S::PostcardLevelViewTemplate),
                              Setting("ParticleMakerTemplate", &S::ParticleMakerTemplate),
                              Setting("ParticleMakerNewTemplate", &S::ParticleMakerNewTemplate),
                              Setting("DynamicConfiguratorSettings", &S::DynamicConfiguratorSettings),
                              Setting("WalletAnimationSettings", &S::WalletAnimationSettings)};
    }
};

/// A rectangle of the wallet's animation area: its centre and size, relative to the wallet's key icon.
struct PostcardRectSettings {
    // Position is the centre and not a corner, so the left and right edges lie at Position.x minus
    // and plus half of Size.x. With the defaults that gives -12 and 12: a square of 24 units
    // centred exactly on the key icon.
    Vec2 Position{0, 0};
    Vec2 Size{24, 24};

    // No alias is declared here, so the member pointers spell out the struct's full name; the
    // effect is the same as with S elsewhere.
    static constexpr auto Schema() {
        return SettingsSchema{Setting("Position", &PostcardRectSettings::Position),
                              Setting("Size", &PostcardRectSettings::Size)};
    }
};

/// One layout mark of a spend: a fly grows to `TargetPosition`, then flies from there.
struct CurrencyFlyPoint {
    // Both a place and a size, because the fly grows to this rectangle before it leaves. A point
    // that sets neither sits on the key icon at 24 by 24.
    PostcardRectSettings TargetPosition;
    // Creation and departure have separate orders, so flies may appear in one sequence and leave
    // in another: points with CreateOrder 0, 1, 2 and FlyOrder 2, 1, 0 depart in the reverse of
    // how they came. Both default to 0, so points that leave an order out are tied in it.
    uint32_t CreateOrder = 0;
    uint32_t FlyOrder = 0;

    // TargetPosition is itself a schema struct, so a point in a file nests a rectangle, which in
    // turn nests Position and Size.
    static constexpr auto Schema() {
        return SettingsSchema{Setting("TargetPosition", &CurrencyFlyPoint::TargetPosition),
                              Setting("CreateOrder", &CurrencyFlyPoint::CreateOrder),
                              Setting("FlyOrder", &CurrencyFlyPoint::FlyOrder)};
    }
};

/// The key wallet at the top of the screen: its size and the fly points of its spends.
struct PostcardEventScreenWalletSettings {
    static constexpr std::string_view kSettingsType = "PostcardEventScreenWalletSettings";

    // The sizes have usable defaults, but the lists below start empty: without a file the wallet
    // can still be measured, yet its spends have no marks to fly from.
    float AdditionalWidth = 30;
    float Height = 28;
    float CurrencyCounterOffset = 8;
    // The number of points is not fixed by the type: the name says one key, but nothing in this
    // struct or its schema stops a file from listing more points or none. Code that indexes these
    // lists has to check their size first.
    std::vector<CurrencyFlyPoint> OneKeyRtList;
    std::vector<CurrencyFlyPoint> TwoKeyRtList;
    std::vector<CurrencyFlyPoint> ThreeKeyRtList;
    // The lists for one, two and three keys are separate members, so points added here do not
    // reach them.
    std::vector<CurrencyFlyPoint> MultipleKeyRtList;
    // Only the multiple-key case has a Batch twin; there are no batch lists for one, two or three
    // keys.
    std::vector<CurrencyFlyPoint> MultipleKeyRtListBatch;

    using S = PostcardEventScreenWalletSettings;
    // The five list entries are vectors of CurrencyFlyPoint, so the read goes three structs deep
    // here: wallet, point, rectangle.
    static constexpr auto Schema() {
        return SettingsSchema{Setting("AdditionalWidth", &S::AdditionalWidth),
                              Setting("Height", &S::Height),
                              Setting("CurrencyCounterOffset", &S::CurrencyCounterOffset),
                              Setting("OneKeyRtList", &S::OneKeyRtList),
                              Setting("TwoKeyRtList", &S::TwoKeyRtList),
                              Setting("ThreeKeyRtList", &S::ThreeKeyRtList),
                              Setting("MultipleKeyRtList", &S::MultipleKeyRtList),
                              Setting("MultipleKeyRtListBatch", &S::MultipleKeyRtListBatch)};
    }
};

/// The play button: its four texts and the price row.
struct PostcardPlayButtonSettings {
    // These are keys and not the words shown, so changing a button's wording is a matter for the
    // texts behind the keys; a file overrides a key only to point the button at another text.
    std::string KeyGoNext = "um_postcard_button_go_next";
    std::string KeyCurrent = "um_postcard_button_play";
    std::string KeyGoBack = "um_postcard_button_go_back";
    std::string KeyGoOpen = "um_postcard_button_open";
    float Spacing1 = 6;
    float Spacing2 = 4;
    float Height = 22;
    /// The button's width: at most `MaxSize`, and `MinOffset` from either side of the screen.
    float MaxSize = 320;
    // Taken from both sides, so it counts twice in the width. On a screen 375 units wide, 375 - 2
    // * 16 = 343 exceeds MaxSize and the button stays at 320; on one 320 wide it gets 320 - 32 =
    // 288. With the defaults the two limits meet at a screen width of 352.
    float MinOffset = 16;
    bool IsNeedConfigure = true;

    using S = PostcardPlayButtonSettings;
    static constexpr auto Schema() {
        return SettingsSchema{Setting("KeyGoNext", &S::KeyGoNext), Setting("KeyCurrent", &S::KeyCurrent),
                              Setting("KeyGoBack", &S::KeyGoBack), Setting("KeyGoOpen", &S::KeyGoOpen),
                              Setting("Spacing1", &S::Spacing1),   Setting("Spacing2", &S::Spacing2),
                              Setting("Height", &S::Height),       Setting("MaxSize", &S::MaxSize),
                              Setting("MinOffset", &S::MinOffset), Setting("IsNeedConfigure", &S::IsNeedConfigure)};
    }
};

/// The row of cards.
struct PostcardViewerSettings {
    // Slides and their counters have separate switches, so a file can turn one off and keep the
    // other.
    bool AlphaForSlides = true;
    bool AlphaForSlidesCounters = true;
    float CardSpacePhone = 10;
    // More than five times the phone's 10. The two are unrelated values, so a change made for one
    // device class has to be repeated for the other if it is meant for both.
    float CardSpaceTablet = 56;

    using S = PostcardViewerSettings;
    static constexpr auto Schema() {
        return SettingsSchema{Setting("AlphaForSlides", &S::AlphaForSlides),
                              Setting("AlphaForSlidesCounters", &S::AlphaForSlidesCounters),
                              Setting("CardSpacePhone", &S::CardSpacePhone),
                              Setting("CardSpaceTablet", &S::CardSpaceTablet)};
    }
};

/// The screen's fade cover.
struct PostcardEventScreenFaderSettings {
    // Hiding takes twice as long as showing by default, 0.2 against 0.1 seconds. Both eases start
    // out with the same four numbers, so with the defaults the duration is the only difference
    // between the two directions.
    float HideFadeDuration = 0.2f;
    Vec4 HideFadeEase{0.25f, 0.1f, 0.25f, 1};
    float ShowFadeDuration = 0.1f;
    Vec4 ShowFadeEase{0.25f, 0.1f, 0.25f, 1};
    // All components are on a 0..1 scale, so this is opaque white. It is a literal colour from the
    // file and not a themed key, so it does not follow the theme as the key-named colours do.
    Color FadeColor = Color(1, 1, 1, 1);

    using S = PostcardEventScreenFaderSettings;
    static constexpr auto Schema() {
        return SettingsSchema{Setting("HideFadeDuration", &S::HideFadeDuration),
                              Setting("HideFadeEase", &S::HideFadeEase),
                              Setting("ShowFadeDuration", &S::ShowFadeDuration),
                              Setting("ShowFadeEase", &S::ShowFadeEase), Setting("FadeColor", &S::FadeColor)};
    }
};

/// The themed background: the side colour at the edges, the centre colour in the middle.
struct PostcardScreenBackgroundSettings {
    bool IsNeedSetColor = true;
    // The colours are named by key instead of stored, so the values come from the themed colour
    // list and can differ between themes without a change to the package's file.
    std::string KeyColorSide = "um_ev_postcard_screen_bg_side";
    std::string KeyColorCenter = "um_ev_postcard_screen_bg_center";
    /// A picture of the package over the gradient; empty for none.
    std::string CustomBackground;

    using S = PostcardScreenBackgroundSettings;
    static constexpr auto Schema() {
        return SettingsSchema{Setting("IsNeedSetColor", &S::IsNeedSetColor), Setting("KeyColorSide", &S::KeyColorSide),
                              Setting("KeyColorCenter", &S::KeyColorCenter),
                              Setting("CustomBackground", &S::CustomBackground)};
    }
};

/// The parameters of the event screen's template ("PostcardEventScreen" in the Resources package's scene settings).
struct PostcardEventScreenViewSettings {
    // PostcardEventScreenSettingsScriptable is a different thing despite the similar name: that
    // one is an asset with card templates and timings, this one holds the parameters of the
    // screen's own template.
    static constexpr std::string_view kSettingsType = "PostcardEventScreenViewSettings";

    // A localization key, like TimerKey; the line itself is not kept here.
    std::string TitleKey = "um_postcard_screen_title";
    /// The line above the countdown; empty for none.
    std::string TimerKey = "um_postcard_screen_timer";
    /// The title's and the timer's colour in the screen's themed colour list; each keeps its own alpha.
    std::string ColorKeyText = "um_ev_postcard_screen_button_text";
    bool HasSafeArea = true;
    /// Without it the through-progress purchases cannot run.
    bool HasWallet = true;
    // The five groups from here on are held by value, so they are filled by the same read as the
    // screen itself and are never absent.
    PostcardViewerSettings Viewer;
    PostcardPlayButtonSettings PlayButton;
    PostcardEventScreenFaderSettings Fader;
    PostcardScreenBackgroundSettings Background;
    // Present and filled with defaults even when HasWallet is false, so the flag has to be
    // consulted; the presence of this block says nothing about whether there is a wallet.
    PostcardEventScreenWalletSettings Wallet;

    using S = PostcardEventScreenViewSettings;
    // The last five entries are nested structs with their own Schema(). A file that names only one
    // member of a group, such as MaxSize in PlayButton, leaves the rest of that group at the
    // defaults, since the object being filled already holds them.
    static constexpr auto Schema() {
        return SettingsSchema{Setting("TitleKey", &S::TitleKey),         Setting("TimerKey", &S::TimerKey),
                              Setting("ColorKeyText", &S::ColorKeyText), Setting("HasSafeArea", &S::HasSafeArea),
                              Setting("HasWallet", &S::HasWallet),       Setting("Viewer", &S::Viewer),
                              Setting("PlayButton", &S::PlayButton),     Setting("Fader", &S::Fader),
                              Setting("Background", &S::Background),     Setting("Wallet", &S::Wallet)};
    }
};

/// The stage card's template ("PostcardStageView").
struct PostcardStageViewSettings {
    static constexpr std::string_view kSettingsType = "PostcardStageViewSettings";

    /// The card's frame; its shape also masks the win sheen.
    std::string Background;
    // Separate from the tile's CornerRadius, which is 14 in PostcardLevelViewTemplateSettings.
    // With zero grid padding the corner tiles reach the card's corners, so the two radii are worth
    // looking at together.
    float CornerRadius = 24;
    // The name of a sprite in the package; empty, as by default, means there is none.
    std::string LockedPicture;
    bool HasGlow = true;
    bool HasShadow = true;
    /// Off: the tiles cover the whole card, and the screen does nothing with a tap beside them.
    bool HasMissClickButton = false;
    /// The open look's inset from the card (left, top, right, bottom). The tiles cover the picture, so any margin or
    /// gap shows part of it before its tiles open.
    Vec4 OpenLookMargin{0, 0, 0, 0};
    /// The grid's padding (left, top, right, bottom) and gap between tiles.
    Vec4 GridPadding{0, 0, 0, 0};
    // One number serves both directions, so gaps between rows and between columns cannot differ.
    // At 0 the tiles touch and leave no strip of the picture between them.
    float GridSpacing = 0;
    std::string CounterKey = "um_postcard_progress";
    std::string LockedKey = "um_postcard_stage_locked";
    std::string ColorKeyGlow = "um_ev_postcard_card_glow";
    std::string ColorKeyFrame = "um_ev_postcard_card_frame";

    using S = PostcardStageViewSettings;
    // The margins and padding are single Vec4 entries, so a file sets all four sides under one
    // key, in the order left, top, right, bottom.
    static constexpr auto Schema() {
        return SettingsSchema{
            Setting("Background", &S::Background),         Setting("CornerRadius", &S::CornerRadius),
            Setting("LockedPicture", &S::LockedPicture),   Setting("HasGlow", &S::HasGlow),
            Setting("HasShadow", &S::HasShadow),           Setting("HasMissClickButton", &S::HasMissClickButton),
            Setting("OpenLookMargin", &S::OpenLookMargin), Setting("GridPadding", &S::GridPadding),
            Setting("GridSpacing", &S::GridSpacing),       Setting("CounterKey", &S::CounterKey),
            Setting("LockedKey", &S::LockedKey),           Setting("ColorKeyGlow", &S::ColorKeyGlow),
            Setting("ColorKeyFrame", &S::ColorKeyFrame)};
    }
};

/// The colours of a tile of one difficulty.
struct PostcardLevelViewDifficultySetting {
    // The difficulty that this entry describes, given as data and not implied by its place in the
    // list. Entries that leave it out all read as 0, so a list with more than one entry needs it
    // written out.
    int32_t Difficulty = 0;
    // The alpha of 0.85 lets a little of what lies behind the tile show through; MainColor below
    // is fully opaque.
    Color BackgroundColor = Color(1, 1, 1, 0.85f);
    Color MainColor = Color(0.35f, 0.34f, 0.84f, 1);
    // By default the same red, green and blue as MainColor at a quarter of its opacity. It is
    // stored and not computed, so a file that changes MainColor should set this one too, or the
    // track keeps the old hue.
    Color ProgressBackgroundColor = Color(0.35f, 0.34f, 0.84f, 0.25f);

    using S = PostcardLevelViewDifficultySetting;
    static constexpr auto Schema() {
        return SettingsSchema{Setting("Difficulty", &S::Difficulty), Setting("BackgroundColor", &S::BackgroundColor),
                              Setting("MainColor", &S::MainColor),
                              Setting("ProgressBackgroundColor", &S::ProgressBackgroundColor)};
    }
};

/// A decoration behind the tiles of a background id.
struct PostcardLevelViewBackgroundSettings {
    // Defaults to 0 like Difficulty above, so entries without an id all claim background 0.
    int32_t BackgroundId = 0;
    // The asset name of the decoration's template; an empty one means the entry brings no
    // decoration.
    std::string TemplateTransform;

    using S = PostcardLevelViewBackgroundSettings;
    static constexpr auto Schema() {
        return SettingsSchema{Setting("BackgroundId", &S::BackgroundId),
                              Setting("TemplateTransform", &S::TemplateTransform)};
    }
};

/// The tiles' looks, named by the tile template's "ViewSettings".
struct PostcardLevelViewSettings {
    static constexpr std::string_view kSettingsType = "PostcardLevelViewSettings";

    // Three components, of which the defaults of both icon scales keep the last at 1: the
    // in-progress icon shrinks to 0.7 in width and height only.
    Vec3 IconUnlockedScale{1, 1, 1};
    Vec3 IconInProgressScale{0.7f, 0.7f, 1};
    // Below 1, whereas ThroughProgressAnimationScale is 1.1: with the defaults one animation
    // scales down and the other up.
    float SelectedAnimationScale = 0.8f;
    float SelectedAnimationDuration = 0.6f;
    /// A position in `Difficulties`, not a difficulty.
    uint32_t SelectedItemDifficult = 0;
    // Empty by default, so SelectedItemDifficult = 0 has nothing to point at until a file fills
    // this list. With entries for difficulties 1, 3 and 5, an index of 2 picks the entry for
    // difficulty 5, and an index of 3 is already out of range. Reordering the list changes which
    // entry the index selects, so edit both together.
    std::vector<PostcardLevelViewDifficultySetting> Difficulties;
    std::vector<PostcardLevelViewBackgroundSettings> Backgrounds;
    // Stands outside Difficulties, so SelectedItemDifficult cannot refer to it and it does not
    // count towards the list's required entry. Left out of a file, it carries the default colours
    // of its struct.
    PostcardLevelViewDifficultySetting ThroughProgressSelectedLevelSettings;
    float ThroughProgressAnimationScale = 1.1f;

    /// `Difficulties` must hold an entry, and `SelectedItemDifficult` must point into it.
    bool IsDataValid(std::string& error) const;

    using S = PostcardLevelViewSettings;
    // Difficulties and Backgrounds are vectors of schema structs, while
    // ThroughProgressSelectedLevelSettings uses the same element type as a single value. A field
    // added to PostcardLevelViewDifficultySetting and its schema therefore becomes available in
    // both places.
    static constexpr auto Schema() {
        return SettingsSchema{Setting("IconUnlockedScale", &S::IconUnlockedScale),
                              Setting("IconInProgressScale", &S::IconInProgressScale),
                              Setting("SelectedAnimationScale", &S::SelectedAnimationScale),
                              Setting("SelectedAnimationDuration", &S::SelectedAnimationDuration),
                              Setting("SelectedItemDifficult", &S::SelectedItemDifficult),
                              Setting("Difficulties", &S::Difficulties),
                              Setting("Backgrounds", &S::Backgrounds),
                              Setting("ThroughProgressSelectedLevelSettings", &S::ThroughProgressSelectedLevelSettings),
                              Setting("ThroughProgressAnimationScale", &S::ThroughProgressAnimationScale)};
    }
};

/// The tile's template ("PostcardLevelView").
struct PostcardLevelViewTemplateSettings {
    // The tile's settings come in two steps: these are the template's own parameters, and
    // ViewSettings names a separate asset with the looks. Several tile templates can thus share
    // one set of looks.
    static constexpr std::string_view kSettingsType = "PostcardLevelViewTemplateSettings";

    /// The `PostcardLevelViewSettings` asset.
    std::string ViewSettings = "PostcardLevelViewSettings";
    std::string Icon;
    // The locker is drawn from two sprites, so that its top can move apart from its base; the
    // LockerTopJump values in PostcardWalletAnimationSettings time and size that move.
    std::string LockerTop;
    std::string LockerBase;
    // Sits in the template's parameters and not in the shared looks, so two templates that name
    // the same ViewSettings can still have different corners.
    float CornerRadius = 14;

    using S = PostcardLevelViewTemplateSettings;
    static constexpr auto Schema() {
        return SettingsSchema{Setting("ViewSettings", &S::ViewSettings), Setting("Icon", &S::Icon),
                              Setting("LockerTop", &S::LockerTop), Setting("LockerBase", &S::LockerBase),
                              Setting("CornerRadius", &S::CornerRadius)};
    }
};

/// The particle maker's template ("PostcardParticleMakerNew" or "PostcardParticleMaker").
struct PostcardParticleMakerSettings {
    // Both particle maker templates use this one struct and type string, so a member added for one
    // becomes a parameter of the other as well.
    static constexpr std::string_view kSettingsType = "PostcardParticleMakerSettings";

    float TextureFactor = 0.5f;
    /// The looks of the burst in each orientation; the old maker takes the portrait one.
    std::string PortraitParticles = "confetti";
    // Independent of the portrait name: a file that overrides only PortraitParticles still gets
    // "confetti_wide" in landscape.
    std::string LandscapeParticles = "confetti_wide";
    // Has no built-in palette: without a file the list is empty, so its size has to be checked
    // before a colour is picked from it.
    std::vector<Color> Colors;

    using S = PostcardParticleMakerSettings;
    static constexpr auto Schema() {
        return SettingsSchema{Setting("TextureFactor", &S::TextureFactor),
                              Setting("PortraitParticles", &S::PortraitParticles),
                              Setting("LandscapeParticles", &S::LandscapeParticles), Setting("Colors", &S::Colors)};
    }
};

/// A tile's decoration template ("PostcardTileDecoration"): a tinted picture over the whole tile, behind its ring.
struct PostcardTileDecorationSettings {
    static constexpr std::string_view kSettingsType = "PostcardTileDecorationSettings";

    std::string Sprite;
    // White leaves the picture's own colours unchanged when multiplied in, so a file without a
    // tint shows the sprite as drawn.
    Color Tint = Color::White();

    using S = PostcardTileDecorationSettings;
    // The file key is "Color" although the member is Tint, so an entry written as "Tint" would not
    // reach it. A member called Color would clash with the type of that name inside this struct,
    // which is why the two names cannot simply be made equal.
    static constexpr auto Schema() { return SettingsSchema{Setting("Sprite", &S::Sprite), Setting("Color", &S::Tint)}; }
};

/// The need-more-currency popup's content template ("PostcardGetMorePopupContent").
struct PostcardGetMorePopupContentSettings {
    static constexpr std::string_view kSettingsType = "PostcardGetMorePopupContentSettings";

    // Belongs to this content alone; the other popup contents have their own Height members, with
    // other defaults such as 156 and 220.
    float Height = 160;
    std::string Picture;
    std::string ColorKeyBackground = "um_ev_postcard_popup_content_bg";
    // The title, the text, the count line and the button have separate keys, so a package can
    // replace one line and keep the others. A text put behind CountKey must keep both placeholders
    // in their meaning: {0} for the price, {1} for what is held.
    std::string TitleKey = "um_postcard_get_more_title";
    std::string TextKey = "um_postcard_get_more_text";
    /// The keys the tile takes ("{0}") and those held ("{1}"), above the text.
    std::string CountKey = "um_postcard_get_more_count";
    std::string MainButtonKey = "um_postcard_get_more_play";

    using S = PostcardGetMorePopupContentSettings;
    static constexpr auto Schema() {
        return SettingsSchema{Setting("Height", &S::Height),
                              Setting("Picture", &S::Picture),
                              Setting("ColorKeyBackground", &S::ColorKeyBackground),
                              Setting("TitleKey", &S::TitleKey),
                              Setting("TextKey", &S::TextKey),
                              Setting("CountKey", &S::CountKey),
                              Setting("MainButtonKey", &S::MainButtonKey)};
    }
};

/// The popups' app icon of the package, at the bundle's `appIconScriptableDataPath`.
struct PostcardEventAppIconScriptableData {
    static constexpr std::string_view kSettingsType = "PostcardEventAppIconScriptableData";

    // Empty by default, which by the naming rule of these settings means that the package brings
    // no icon.
    std::string AppIconForPopups;

    static constexpr auto Schema() {
        return SettingsSchema{Setting("AppIconForPopups", &PostcardEventAppIconScriptableData::AppIconForPopups)};
    }
};

/// The finish contents ("PostcardFinishContent", "PostcardFinishPopupContentWin") and the promo content
/// ("PostcardPromoContent").
struct PostcardFinishContentSettings {
    // One type serves several templates, so some members matter only to some of them; AwardStages
    // is for the win content, and the others can leave it empty.
    static constexpr std::string_view kSettingsType = "PostcardFinishContentSettings";

    float Height = 156;
    std::string ColorKeyTop = "um_ev_postcard_popup_top";
    std::string ColorKeyBottom = "um_ev_postcard_popup_bottom";
    std::string ColorKeyFrame = "um_ev_postcard_popup_frame";
    std::string Picture;
    /// The win content's award views: one per stage id.
    std::vector<uint32_t> AwardStages;
    // One size for all award views; a file cannot size the award of a single stage. The entries of
    // AwardStages are plain ids with no room for more data.
    Vec2 AwardSize{96, 96};
    Vec2 NoWifiSize{40, 40};
    Vec2 SpinnerSize{40, 40};
    std::string NoWifiSprite = "wifi_off";
    std::string SpinnerSprite = "autorenew";
    // The default keys for the spinner and the no-wifi sign have the prefix um_ev_core_ and not
    // um_ev_postcard_ like the colours above, so a bulk rename of the postcard keys should not
    // take them along.
    std::string ColorKeySpinner = "um_ev_core_popup_loader";
    std::string ColorKeyNoWifi = "um_ev_core_popup_no_wifi";

    using S = PostcardFinishContentSettings;
    // AwardStages is a vector of plain numbers, so its elements need no schema, unlike the lists
    // of structs elsewhere in these settings.
    static constexpr auto Schema() {
        return SettingsSchema{Setting("Height", &S::Height),
                              Setting("ColorKeyTop", &S::ColorKeyTop),
                              Setting("ColorKeyBottom", &S::ColorKeyBottom),
                              Setting("ColorKeyFrame", &S::ColorKeyFrame),
                              Setting("Picture", &S::Picture),
                              Setting("AwardStages", &S::AwardStages),
                              Setting("AwardSize", &S::AwardSize),
                              Setting("NoWifiSize", &S::NoWifiSize),
                              Setting("SpinnerSize", &S::SpinnerSize),
                              Setting("NoWifiSprite", &S::NoWifiSprite),
                              Setting("SpinnerSprite", &S::SpinnerSprite),
                              Setting("ColorKeySpinner", &S::ColorKeySpinner),
                              Setting("ColorKeyNoWifi", &S::ColorKeyNoWifi)};
    }
};

/// The promo content with its own background ("PostcardPromoWithGradientContent").
struct PostcardPromoWithGradientContentSettings {
    static constexpr std::string_view kSettingsType = "PostcardPromoWithGradientContentSettings";

    float Height = 220;
    std::string Picture;
    // The key here is BackgroundColorKeyTop, while the finish content's is ColorKeyTop. Parameters
    // copied from one template to the other therefore lose their colour and fall back to the
    // default.
    std::string BackgroundColorKeyTop = "um_ev_postcard_promo_bg";

    using S = PostcardPromoWithGradientContentSettings;
    static constexpr auto Schema() {
        return SettingsSchema{Setting("Height", &S::Height), Setting("Picture", &S::Picture),
                              Setting("BackgroundColorKeyTop", &S::BackgroundColorKeyTop)};
    }
};

/// The gradual launch's locked-popup content ("PostcardGradualLaunchLockedPopupContent").
struct PostcardGradualLaunchLockedPopupContentSettings {
    static constexpr std::string_view kSettingsType = "PostcardGradualLaunchLockedPopupContentSettings";

    float Height = 156;
    std::string Picture;
    // The default is the same themed key as ColorKeyTop in PostcardFinishContentSettings, so a
    // theme that changes that colour changes both contents at once. To colour this popup alone,
    // give it another key in its file.
    std::string ColorKeyBackground = "um_ev_postcard_popup_top";

    using S = PostcardGradualLaunchLockedPopupContentSettings;
    static constexpr auto Schema() {
        return SettingsSchema{Setting("Height", &S::Height), Setting("Picture", &S::Picture),
                              Setting("ColorKeyBackground", &S::ColorKeyBackground)};
    }
};

/// The hand of the first tutorial page ("PostcardTutorialStep1"); anchored positions on the page's picture.
struct PostcardTutorialStep1Settings {
    // Step1 is part of the type string, and the page has a struct to itself because of its hand;
    // pages with just a picture and a text use PostcardTutorialPageSettings.
    static constexpr std::string_view kSettingsType = "PostcardTutorialStep1Settings";

    std::string Picture;
    std::string TextKey = "um_postcard_tutorial_1";
    // Four separate members and not a list, so a file can move the stops but not add or drop one.
    // In the order of their numbers the defaults run (40, -40), (10, -10), (-10, 10), (0, 0):
    // along one diagonal, past the origin, and back onto it.
    Vec2 HandPos0{40, -40};
    Vec2 HandPos1{10, -10};
    Vec2 HandPos2{-10, 10};
    Vec2 HandPos3{0, 0};
    // The first two components are equal, so the hand keeps its proportions; a file that changes
    // only one of them would stretch it.
    Vec3 HandScale{0.825f, 0.825f, 1};
    // Each phase has its own duration, so the length of the whole sequence is not stored anywhere
    // and changes with any of them. All default to 0.3 seconds except the move, which has 0.5.
    float DurationFadeOn = 0.3f;
    float DurationMove = 0.5f;
    float DurationScaleClick = 0.3f;
    float DurationCellFadeOn = 0.3f;
    float DurationFadeOff = 0.3f;
    bool FixHandOnArabic = true;

    using S = PostcardTutorialStep1Settings;
    static constexpr auto Schema() {
        return SettingsSchema{Setting("Picture", &S::Picture),
                              Setting("TextKey", &S::TextKey),
                              Setting("HandPos0", &S::HandPos0),
                              Setting("HandPos1", &S::HandPos1),
                              Setting("HandPos2", &S::HandPos2),
                              Setting("HandPos3", &S::HandPos3),
                              Setting("HandScale", &S::HandScale),
                              Setting("DurationFadeOn", &S::DurationFadeOn),
                              Setting("DurationMove", &S::DurationMove),
                              Setting("DurationScaleClick", &S::DurationScaleClick),
                              Setting("DurationCellFadeOn", &S::DurationCellFadeOn),
                              Setting("DurationFadeOff", &S::DurationFadeOff),
                              Setting("FixHandOnArabic", &S::FixHandOnArabic)};
    }
};

/// A plain tutorial page, or one with the app icon ("PostcardTutorialPage", "PostcardTutorialPageWithAppIcon").
struct PostcardTutorialPageSettings {
    static constexpr std::string_view kSettingsType = "PostcardTutorialPageSettings";

    std::string Picture;
    // Empty by default, unlike TextKey of the first page: this struct serves several pages, so
    // there is no single text that would suit them all, and a page's file has to name its own.
    std::string TextKey;

    using S = PostcardTutorialPageSettings;
    static constexpr auto Schema() {
        return SettingsSchema{Setting("Picture", &S::Picture), Setting("TextKey", &S::TextKey)};
    }
};

/// A reward page ("PostcardEventRewardSliderPage", "...Award", "...Counted"): its text once the event is complete,
/// and while stages remain.
struct PostcardRewardSliderPageSettings {
    static constexpr std::string_view kSettingsType = "PostcardRewardSliderPageSettings";

    // Used once the event is complete; LocalizationKeyInProcess takes its place while stages
    // remain. Both start out empty and neither stands in for the other in this struct, so a file
    // should give both.
    std::string LocalizationKey;
    std::string LocalizationKeyInProcess;
    std::string Picture;
    float AdditionalHeight = 140;

    using S = PostcardRewardSliderPageSettings;
    static constexpr auto Schema() {
        return SettingsSchema{Setting("LocalizationKey", &S::LocalizationKey),
                              Setting("LocalizationKeyInProcess", &S::LocalizationKeyInProcess),
                              Setting("Picture", &S::Picture), Setting("AdditionalHeight", &S::AdditionalHeight)};
    }
};

/// A reward type's page template.
using PostcardCommonRewardItem = events_ui::CommonEventRewardItem;

/// The reward popup's pages, at the bundle's `rewardsPath`.
struct PostcardEventRewardsSliderPagesScriptable : events_ui::CommonEventRewardsSliderPages {
    // Gives the derived type its own type string, hiding one of the same name in the base. The
    // pages themselves are inherited, and no Schema() is declared here, so a lookup through this
    // type goes to the base. A field added to this struct would not be covered by that schema and
    // would need one declared here.
    static constexpr std::string_view kSettingsType = "PostcardEventRewardsSliderPagesScriptable";
};

/// The start-screen banner's template ("PostcardEventUiBanner") in the Banner package, with its "Active" and "Locked"
/// state views.
struct PostcardBannerSettings {
    static constexpr std::string_view kSettingsType = "PostcardBannerSettings";

    // Only the name of the picture, and the only form of it that a file can give; the sprite
    // itself ends up in LoadedPicture.
    std::string Picture;
    std::string HeaderKey = "um_postcard_banner_header";
    std::string TitleKey = "um_postcard_title";
    std::string ButtonKey = "um_postcard_banner_button";
    bool IsNeedSetColor = true;
    // These keys name colours of the banner, in the Banner package's settings; the screen's
    // background has its own pair in PostcardScreenBackgroundSettings, so recolouring one does not
    // recolour the other.
    std::string KeyColorTop = "um_ev_postcard_banner_top";
    std::string KeyColorBottom = "um_ev_postcard_banner_bottom";
    std::string KeyStateSolid = "um_ev_postcard_banner_solid";
    std::string KeyColorSolid = "um_ev_postcard_banner_solid_color";
    /// The active state's play button, in its themed colour list.
    std::string KeyColorButtonBg = "um_ev_postcard_banner_btn_bg_play";
    std::string KeyColorButtonText = "um_ev_postcard_banner_btn_text_play";
    // Separate from AdditionalWidth of the screen's wallet, which defaults to 30, so the two
    // wallets are tuned apart.
    float WalletAdditionalWidth = 34;
    float SliderOffset = 10;
    float SliderSpacing = 4;
    float SliderWidth = 64;
    /// `Picture`, loaded from the package by the template's builder; not read from the file.
    SpritePtr LoadedPicture;

    using S = PostcardBannerSettings;
    // LoadedPicture has no entry on purpose: a sprite is a loaded object and not a value in a
    // file. After a read it is therefore still unset, and the builder must load it from Picture
    // before anything draws it. The same goes for any other runtime-only member added here.
    static constexpr auto Schema() {
        return SettingsSchema{Setting("Picture", &S::Picture),
                              Setting("HeaderKey", &S::HeaderKey),
                              Setting("TitleKey", &S::TitleKey),
                              Setting("ButtonKey", &S::ButtonKey),
                              Setting("IsNeedSetColor", &S::IsNeedSetColor),
                              Setting("KeyColorTop", &S::KeyColorTop),
                              Setting("KeyColorBottom", &S::KeyColorBottom),
                              Setting("KeyStateSolid", &S::KeyStateSolid),
                              Setting("KeyColorSolid", &S::KeyColorSolid),
                              Setting("KeyColorButtonBg", &S::KeyColorButtonBg),
                              Setting("KeyColorButtonText", &S::KeyColorButtonText),
                              Setting("WalletAdditionalWidth", &S::WalletAdditionalWidth),
                              Setting("SliderOffset", &S::SliderOffset),
                              Setting("SliderSpacing", &S::SliderSpacing),
                              Setting("SliderWidth", &S::SliderWidth)};
    }
};

/// The win-screen widget's content template ("PostcardWinScreenWidgetContent").
struct PostcardWinScreenWidgetSettings {
    static constexpr std::string_view kSettingsType = "PostcardWinScreenWidgetSettings";

    /// The coloured panel's; the content is taller by the panel's insets.
    float Height = 86;
    std::string Picture;
    // The bar and its track have separate keys, so keeping them distinguishable is up to the
    // theme.
    std::string ColorKeyBar = "um_ev_postcard_widget_bar";
    std::string ColorKeyTrack = "um_ev_postcard_widget_track";
    /// `Picture`, loaded from the package by the template's builder; not read from the file.
    SpritePtr LoadedPicture;

    using S = PostcardWinScreenWidgetSettings;
    // Four of the five members are listed; as with the banner, the loaded sprite stays out because
    // the template's builder fills it after the read.
    static constexpr auto Schema() {
        return SettingsSchema{Setting("Height", &S::Height), Setting("Picture", &S::Picture),
                              Setting("ColorKeyBar", &S::ColorKeyBar), Setting("ColorKeyTrack", &S::ColorKeyTrack)};
    }
};

/// A template's parameters read as `T`; throws `engine::BundleError` on a malformed member, which the template's
/// instantiation reports.
template <engine::SchemaStruct T>
T ReadTemplateParameters(const engine::BundleTemplate& source) {
    // Creating the object first puts the member initializers in place. That is what makes a silent
    // file work: the read changes only the members it finds.
    T value;
    // Fills the existing object in place; building a fresh one from the file's keys alone would
    // lose the defaults. The reader is a temporary that lives until this statement ends, so it
    // covers the whole read. If the read throws, the half-filled object is destroyed on the way
    // out and the caller never sees it.
    engine::SettingsCodec<T>::Read(engine::SettingsReader(source.Parameters(), source.Name()), value);
    // No IsDataValid() call is made in this function, so for a type that declares one the caller
    // has to ask for that check separately.
    return value;
}

}  // namespace veltrix::postcard
