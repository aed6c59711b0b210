/*
 * Checks the controller that looks up strings: language switches, additional providers, the shared
 * instance and the handling of missing texts. A lookup without a type asks the main file first and
 * then the additional providers by priority, while a type narrows it to the providers registered
 * under that type. The remaining tests take the provider registry and the culture table by
 * themselves, without the engine fixture.
 */
#include "core/text/ILocalizationListener.h"
#include "engine/base/Problems.h"
#include "localization/Localize.h"
#include "localization/files/LocalizationTextFile.h"
#include "localization/files/LocalizationTextFileProvider.h"
#include "localization/providers/AdditionalLocalizationTextFileProvider.h"
#include "support/core/TestContext.h"
#include "support/engine/EngineTest.h"
#include "support/localization/BuiltInStrings.h"

namespace veltrix::localization {

namespace {

class ControllerTest : public test::EngineTest {
protected:
    // Registers a one-table provider and returns whether it was accepted. It is initialized with
    // the controller's actual language before it is offered.
    bool Add(std::string type, std::string name, int priority, std::string_view table) {
        const auto provider = std::make_shared<AdditionalLocalizationTextFileProvider>(
            type, name, LocalizationTextFiles::FromTable(table), priority);
        provider->Initialize(_controller.GetActual());
        return _controller.TryAddAdditionalProvider(provider);
    }

    test::BuiltInStrings _strings;
    // Bound to a member of _strings, so it has to be declared after it: members are initialized in
    // the order of their declaration.
    LocalizationController& _controller = *_strings.controller;
};

TEST_F(ControllerTest, ASwitchReachesListenersProvidersAndNumbers) {
    CodeList heard;
    core::ProjectContext::Require<core::ILocalizationListener>().LocalizationChanged().Subscribe(
        this, [&](const std::string& code) { heard.push_back(code); });
    Add("event", "main", 0, R"({"prize": ["{0:N0} coins", "{0:N0} Münzen", "{0}", "{0}", "{0}", "{0}"]})");

    // Only de reaches the listener: en changes nothing and the empty code is ignored.
    for (const char* code : {"en", "", "de"}) _controller.SetLanguage(code);
    _controller.Initialize();
    // The second entry of the list is the German one, and N0 groups the digits with the German
    // point and adds no decimals.
    EXPECT_EQ(Localize("prize", 1234567), "1.234.567 Münzen");
    _controller.SetLanguage("ru");
    EXPECT_EQ(FormatNumber(-12345), "-12\u00A0345");
    // An unknown code falls back to English, and listeners hear the en that was chosen, not the xx
    // that was asked for.
    _controller.SetLanguage("xx");
    EXPECT_EQ(Localize("prize", 12345), "12,345 coins");
    EXPECT_EQ(heard, (CodeList{"de", "ru", "en"}));
}

TEST_F(ControllerTest, PriorityDecidesWithoutATypeAndRegistrationWithOne) {
    Add("a", "low", 0, R"({"key": "low", "common_yes": "Aye"})");
    Add("a", "high", 10, R"({"key": "high"})");
    Add("b", "middle", 5, R"({"key": "middle", "only_b": "b"})");
    // A type and name can be registered once. The higher priority of 99 does not replace the first
    // provider.
    EXPECT_FALSE(Add("a", "high", 99, R"({"key": "twin"})"));
    EXPECT_FALSE(_controller.TryAddAdditionalProvider(
        std::make_shared<AdditionalLocalizationTextFileProvider>("c", "empty", nullptr, 0)));

    // Without a type, 10 beats 5 and 0. With type a, the provider registered first answers,
    // although its priority is the lowest.
    EXPECT_EQ(_controller.GetValueByKey("key"), "high");
    EXPECT_EQ(_controller.GetValueByKey("key", "a", false), "low");
    EXPECT_EQ(_controller.GetValueByKey("common_yes"), "Yes");
    EXPECT_EQ(_controller.GetValueByKey("common_yes", "a", true), "Aye");
    // The last argument allows falling back to the main file, which knows common_yes. It does not
    // open other types, so only_b stays unfound under type a.
    EXPECT_EQ(_controller.GetValueByKey("common_yes", "unknown", true), "Yes");
    EXPECT_FALSE(_controller.TryGetValue("common_yes", "unknown", false));
    EXPECT_FALSE(_controller.TryGetValue("only_b", "a", true));
    // With false the additional providers are left out, and the main file has no such key.
    EXPECT_FALSE(_controller.TryGetValue("key", false));

    // Removing by type drops both providers of a and the type itself. Removing b's single provider
    // by name leaves the type known, so HasProvider still answers true for it.
    EXPECT_TRUE(_controller.TryRemoveProvider("a"));
    EXPECT_EQ(_controller.GetValueByKey("key"), "middle");
    EXPECT_TRUE(_controller.TryRemoveProvider("b", "middle"));
    EXPECT_FALSE(_controller.TryGetValue("key"));
    EXPECT_TRUE(_controller.HasProvider("b"));
    EXPECT_FALSE(_controller.HasProvider("a"));
}

TEST_F(ControllerTest, AModulesControllerAnswersItsOwnEmptyTextAndLeavesTheGamesInPlace) {
    // Makes BecomeInstance callable from the test and inherits the base constructors.
    struct ModuleController final : LocalizationControllerBase {
        using LocalizationControllerBase::BecomeInstance;
        using LocalizationControllerBase::LocalizationControllerBase;
    };
    // Passed to the provider by address, so it is declared first and destroyed last.
    test::FixedLanguages device({{"en"}});
    const TextAsset text = TextAsset::FromText("module_en", R"({"LocalizationList": [{"Key": "blank", "Value": ""}]})");
    const auto provider = std::make_shared<LocalizationTextFileProvider>(
        &device,
        std::make_shared<SimpleLocalizationFiles>(false, false,
                                                  LocalizationFileList{std::make_shared<LocalizationTextFile>(
                                                      "en", text, false, true, LanguageList{{"en"}})}),
        CultureInfoConfig());
    provider->Initialize();
    ModuleController module(provider);
    module.Initialize();
    // Initializing a module's controller does not displace the game's instance.
    EXPECT_EQ(LocalizationController::Instance(), &_controller);

    const auto extra = std::make_shared<AdditionalLocalizationTextFileProvider>(
        "event", "main", LocalizationTextFiles::FromTable(R"({"blank": "filled", "other": "x"})"), 0);
    extra->Initialize(module.GetActual());
    ASSERT_TRUE(module.TryAddAdditionalProvider(extra));
    EXPECT_EQ(module.GetValueByKey("blank"), "") << "found empty in the main file, so no other source is asked";
    EXPECT_EQ(module.GetValueByKey("other"), "x");

    module.BecomeInstance();
    EXPECT_EQ(LocalizationControllerBase::Instance(), &module);
    // The shared instance is now the module, which is no LocalizationController, so the typed
    // accessor yields null.
    EXPECT_EQ(LocalizationController::Instance(), nullptr);
    _controller.Initialize();
    EXPECT_EQ(LocalizationController::Instance(), &_controller) << "taken back on every call";
}

TEST(AdditionalProvidersTest, AnEmptyRegistryKnowsNothingAndCodesAreGatheredOnce) {
    AdditionalProvidersManager manager;
    EXPECT_FALSE(manager.TryGetValueByKey("key"));
    EXPECT_FALSE(manager.TryRemoveProvider("unknown"));
    EXPECT_FALSE(manager.TryRemoveProvider("unknown", "main"));

    const auto files = LocalizationTextFiles::FromTable(R"({"key": "text"})");
    const AdditionalLocalizationTextFileProvider provider("event", "main", files, 0);
    // This first question gathers the codes. The comparison is case-sensitive, and files have to
    // be in the list before it.
    EXPECT_TRUE(provider.HasLanguageCode("de"));
    EXPECT_FALSE(provider.HasLanguageCode("DE"));
    files->filesList.push_back(
        std::make_shared<LocalizationTextFile>("pt", TextAsset::FromText("pt", "{}"), false, false));
    EXPECT_FALSE(provider.HasLanguageCode("pt")) << "a file added after the first call is not seen";
}

TEST_F(ControllerTest, MissingStringsAndArgumentsAreProblemsThatTheGameSurvives) {
    enum class Keys { common_yes };
    // An enumerator's name serves as the key.
    EXPECT_EQ(Localize(Keys::common_yes), "Yes");
    EXPECT_EQ(Localize("nowhere"), "");
    // The pattern needs two arguments and gets one, so it comes back unformatted and a problem is
    // recorded.
    EXPECT_EQ(Localize("common_fraction", 1), "{0}/{1}");
    EXPECT_THAT(Problems::All(),
                testing::UnorderedElementsAre(testing::HasSubstr("nowhere"), testing::HasSubstr("common_fraction")));
    Problems::Clear();
}

TEST(CultureTest, ALaterRowSuppliesTheSeparatorThatAnEarlierLacks) {
    using enum SeparatorType;
    const CultureInfoConfig config{
        {{{"de"}, {{NumberDecimalSeparator, ","}}}, {{"de"}, {{NumberGroupSeparator, "'"}}}}};
    // The search goes on past the first de row, which has no group separator, to the second. A
    // language without a row gives an empty string.
    EXPECT_EQ(config.SeparatorOf("de", NumberGroupSeparator), "'");
    EXPECT_EQ(config.SeparatorOf("fr", NumberGroupSeparator), "");
}

TEST(CultureTest, ARowsCodesAreJoinedOnceOnFirstUse) {
    CultureInfoData row{{"de", "es", "it"}, {}};
    EXPECT_EQ(row.languageCode(), "de,es,it");
    row.languageCodes.push_back("pt");
    EXPECT_EQ(row.languageCode(), "de,es,it") << "kept from the first use";
    EXPECT_EQ(CultureInfoData{}.languageCode(), "");
}

}  // namespace

}  // namespace veltrix::localization
