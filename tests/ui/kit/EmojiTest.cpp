/*
 * Plays emoji faces, alone and inside the card that shows them, and checks positions, alphas,
 * sizes and timing while frames are stepped by hand. `Face` and `Card` put a template on a test
 * window and hand back its component; a `Showing` turns into the data that the card's `Initialize`
 * takes. On a card the order is look, then `Initialize`, then `PlayAnimation`: a changed look
 * shows in the checks only after the next `Initialize`. Times convert at 60 frames a second. The
 * last fixture rebinds the kit's service without emoji settings, to cover a card that can find no
 * face.
 */
#include "support/localization/BuiltInStrings.h"
#include "support/storage/StorageFixture.h"
#include "support/themes/BuiltInTheme.h"
#include "support/ui/WindowTest.h"
#include "ui/kit/emoji/Faces.h"
#include "ui/kit/emoji/QuilEmojiElementVeltrix.h"
#include "ui/kit/settings/UiElementsController.h"

namespace veltrix::kit {
namespace {

/// What the tests vary of a showing.
struct Showing {
    int id = 1;
    std::string text = "Hi";
    std::string subText;
    bool showParticles = false;
    bool fitEmojiHeightInAreaSize = false;
    Vec2 emojiAreaSize{400, 300};
    bool showBackground = true;

    // Lets a `Showing` stand wherever the card expects its data, so a test names only what it
    // varies. The `false`, the `true` and the 5 are the same for all showings here; the
    // constructor takes its arguments by position, so a change to their order must be repeated in
    // this line.
    operator QuilEmojiData() const {
        return QuilEmojiData(id, false, text, subText, showParticles, fitEmojiHeightInAreaSize, true, emojiAreaSize, 5,
                             showBackground);
    }
};

class EmojiTest : public test::WindowTest {
protected:
    // Numbers start at 1. Each call shows another instance, so a part moved in one face does not
    // disturb the next.
    QuilEmojiAnimation& Face(int number) {
        return *test::Show(*this, FaceTemplate(number))->GetComponent<QuilEmojiAnimation>();
    }
    QuilEmojiElementVeltrix& Card() {
        return *test::Show(*this, QuilEmojiElementVeltrix::Template())->GetComponent<QuilEmojiElementVeltrix>();
    }
};

TEST_F(EmojiTest, EveryFaceHasItsPartsAndItsLength) {
    // Seconds, with face 1 at index 0, hence `number - 1` below.
    const float lengths[kFaceCount] = {1.2f, 1.05f, 1.3f,  1.4f, 1.5f, 1.4f, 1.2f,  1.5f,
                                       1.2f, 1.8f,  1.75f, 1.5f, 1.9f, 1.8f, 2.49f, 1.6f};
    for (int number = 1; number <= kFaceCount; ++number) {
        QuilEmojiAnimation& face = Face(number);
        bool isComplete = false;
        EXPECT_NEAR(face.PlayAnimation({this, [&] { isComplete = true; }}).Duration(), lengths[number - 1], 1e-4)
            << number;
        // Stopping must also run the completion callback: no frame has been run by now, so the
        // flag can only come from this call or from the start itself.
        face.StopAllAnimations();
        EXPECT_TRUE(isComplete) << number;
    }
}

TEST_F(EmojiTest, PlayerHonoursReferencesOverlapsTurnsAndLoops) {
    QuilEmojiAnimation& wink = Face(1);
    // The right brow is moved before the start, and the left one is then expected at 29, one below
    // the 30 given here. An animation with fixed positions baked in would miss that.
    wink.Part("RightBrow")->SetAnchoredPosition({12, 30});
    wink.PlayAnimation({}).Goto(0.8f);
    EXPECT_NEAR(wink.Part("LeftBrow")->AnchoredPosition().y, 29, 0.01f);

    QuilEmojiAnimation& gasp = Face(8);
    // The height at rest, read before playing. Moves of the brow that overlap must not add up, so
    // in none of the 40 frames may it rise more than 4 above this.
    const float browY = gasp.Part("LeftBrow")->AnchoredPosition().y;
    gasp.PlayAnimation({});
    // The hand is already transparent before the first frame is run, so it cannot flash up at the
    // start.
    EXPECT_EQ(gasp.Part("Hand")->GetComponent<Graphic>()->Alpha(), 0);
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        EXPECT_LE(gasp.Part("LeftBrow")->AnchoredPosition().y, browY + 4.01f);
    }

    QuilEmojiAnimation& dizzy = Face(13);
    dizzy.PlayAnimation({}).Complete();
    // 395 is one full turn and 35 degrees more; the angle is compared as it stands, not reduced to
    // below 360.
    EXPECT_FLOAT_EQ(dizzy.Part("LeftEyeRootRotation")->LocalRotation(), 395);

    QuilEmojiAnimation& tears = Face(14);
    tears.PlayAnimation({});
    RunFrames(36);
    const Vec2 firstPass = tears.Part("LeftTear")->AnchoredPosition();
    // 54 frames after the first reading the tear must be back at the same height, so a whole
    // number of its loops has to fit into those 54 frames.
    RunFrames(54);
    EXPECT_NEAR(tears.Part("LeftTear")->AnchoredPosition().y, firstPass.y, 0.01f);

    QuilEmojiAnimation& applause = Face(16);
    const Vec2 hand = applause.Part("Hand1")->AnchoredPosition();
    applause.PlayAnimation({}).Complete();
    // The hand ends exactly where it began, while the particle keeps the scale that its animation
    // ends on.
    EXPECT_EQ(applause.Part("Hand1")->AnchoredPosition(), hand);
    EXPECT_EQ(applause.Part("Particle")->LocalScale(), Vec2(1.2f));
}

TEST_F(EmojiTest, StarsSpinTwiceAndTheSwappedHandOutlivesARestore) {
    QuilEmojiAnimation& stars = Face(7);
    stars.PlayAnimation({}).Complete();
    // Two full turns, with opposite signs because the stars spin in opposite directions.
    EXPECT_FLOAT_EQ(stars.Part("LeftStar")->LocalRotation(), 720);
    EXPECT_FLOAT_EQ(stars.Part("RightStar")->LocalRotation(), -720);

    QuilEmojiAnimation& cowboy = Face(5);
    // The state has to be saved before playing, since the restore goes back to what was saved. The
    // swap of `Hand` for `OkHand` is not undone by it: whoever replays this face still finds the
    // second hand active.
    cowboy.SaveInitialState();
    cowboy.PlayAnimation({}).Complete();
    cowboy.RestoreInitialState();
    EXPECT_FALSE(cowboy.Part("Hand")->IsActiveSelf());
    EXPECT_TRUE(cowboy.Part("OkHand")->IsActiveSelf());
}

TEST_F(EmojiTest, ShowingLastsAsItsFaceIsPlacedAndEndsHidden) {
    struct Case {
        int id;
        bool isNew;
        float seconds;
    };
    // One card serves all the cases, so each showing after the first also proves that a card
    // hidden by the one before comes back.
    QuilEmojiElementVeltrix& card = Card();
    // Seconds until the card hides, which is not the length of the face: face 1 plays for 1.2 s,
    // yet its card stays for 1.8 s in the old look and 1.45 s in the new.
    for (const auto [id, isNew, seconds] : {Case{1, false, 1.8f},
                                            {4, false, 1.85f},
                                            {7, false, 1.5f},
                                            {99, false, 0.6f},
                                            {1, true, 1.45f},
                                            {99, true, 1}}) {
        card.SetIsNewEmoji(isNew);
        card.Initialize(Showing{id});
        bool isComplete = false;
        card.PlayAnimation({this, [&] { isComplete = true; }});
        // Stops one frame short of the end. For 1.8 s that is 107 of 108 frames: the card must
        // still be up here and gone after one more, so a change of a single frame in either
        // direction fails.
        RunFrames(RoundToInt(seconds * 60) - 1);
        EXPECT_TRUE(!isComplete && card.GetNode()->IsActiveSelf()) << id;
        RunFrames(1);
        EXPECT_TRUE(isComplete && !card.GetNode()->IsActiveSelf()) << id;
        EXPECT_EQ(card.GetNode()->Find("Root")->GetComponent<CanvasGroup>()->Alpha(), 0);
    }
}

TEST_F(EmojiTest, ReplayDropsTheOldShowingAndPutsTheFaceBack) {
    QuilEmojiElementVeltrix& card = Card();
    Showing data{15};
    data.showParticles = true;
    card.Initialize(data);
    // Held as a `Ref` because the face is destroyed later in the test, and the last check asks
    // whether it is gone.
    const Ref face = dynamic_cast<QuilEmojiAnimation*>(card.EmojiInstance());
    const Vec2 cloud = face->Part("ExplBottom")->AnchoredPosition();
    card.PlayAnimation({this, [] { ADD_FAILURE() << "A dropped showing must not complete"; }});
    RunFor(0.3);
    EXPECT_GT(card.GetNode()->GetComponentInChildren<ParticleSystem>()->ParticleCount(), 0);
    // 1.7 s into a face that lasts 2.49 s, so the replay below interrupts a showing that is still
    // running.
    RunFor(1.4);

    // The same id keeps the face object, so its parts must be put back where the template has
    // them. The dropped showing's callback must stay silent during the 3 s that follow.
    card.Initialize(data);
    card.PlayAnimation();
    EXPECT_TRUE(card.GetNode()->IsActiveSelf());
    EXPECT_EQ(face->Part("ExplBottom")->AnchoredPosition(), cloud);
    EXPECT_EQ(face->Part("HeadTop")->GetComponent<Graphic>()->Alpha(), 1);
    RunFor(3);
    // Another id needs another face, and the old one is destroyed, which empties the `Ref`.
    card.Initialize(Showing{2});
    EXPECT_FALSE(face);
}

TEST_F(EmojiTest, ACardFollowsTheStateItIsGivenThroughItsProperties) {
    QuilEmojiElementVeltrix& card = Card();
    UiElementsEmojisScriptableSettings onlyStars = UiElementsEmojisScriptableSettings::BuiltIn();
    // Works on a copy of the built-in settings and leaves face 7 as the only template, so id 3
    // below finds none.
    std::erase_if(onlyStars.emojisTemplates, [](const EmojiTemplate& face) { return face.emojiId != 7; });
    card.Initialize(Showing{7}, onlyStars);
    ASSERT_TRUE(card.EmojiInstance());
    EXPECT_EQ(card.EmojiInstance()->EmojiId(), 7);
    EXPECT_EQ(card.EmojisData()->emojisTemplates.size(), 1);

    // Not initialised, a view update leaves the face; initialised again, a showing without a template drops it.
    card.SetData(QuilEmojiData(Showing{3}));
    card.SetIsInitialized(false);
    card.UpdateView();
    EXPECT_TRUE(card.EmojiInstance());
    card.SetIsInitialized(true);
    card.UpdateView();
    EXPECT_EQ(card.EmojiInstance(), nullptr);

    // The face is already gone at this point. What is checked is that id 7, which had a template
    // before, makes no new one without settings.
    card.SetEmojisData(std::nullopt);
    card.SetData(QuilEmojiData(Showing{7}));
    card.UpdateView();
    EXPECT_EQ(card.EmojiInstance(), nullptr) << "no settings, no face";
}

TEST_F(EmojiTest, CaptionHugsItsTextAndTheNewLookCanBeUndone) {
    QuilEmojiElementVeltrix& card = Card();
    const Node& caption = *card.GetNode()->Find("Root/Caption");
    card.Initialize(Showing{16});
    const Vec2 oldSize = caption.Size();
    // The box is as wide as its text plus 42 for both sides together.
    EXPECT_NEAR(oldSize.x, caption.GetComponentInChildren<Label>()->PreferredWidth() + 42, 0.5f);
    // The second 54 is the height of a caption with one line, the first is what the card adds to
    // it.
    EXPECT_EQ(card.GetNode()->Height(), 54 + 54);

    card.SetIsNewEmoji(true);
    card.Initialize(Showing{16});
    EXPECT_EQ(caption.Height(), 35);
    EXPECT_FALSE(card.GetNode()->Find("Root/Shadow")->IsActiveSelf());

    card.SetIsNewEmoji(false);
    // The card is 108 high and the area 54, so the whole card is scaled by 54 / 108 = 0.5. The
    // caption's own size is not touched by that, which is why it still equals `oldSize`.
    card.Initialize(Showing{.id = 16, .fitEmojiHeightInAreaSize = true, .emojiAreaSize = {400, 54}});
    EXPECT_EQ(caption.Size(), oldSize);
    EXPECT_EQ(card.GetNode()->LocalScale(), Vec2(0.5f));
}

TEST_F(EmojiTest, OldLookKeepsTheCardShadowAndLeavingTheNewLookRestoresTheTemplate) {
    QuilEmojiElementVeltrix& card = Card();
    const Node& shadow = *card.GetNode()->Find("Root/Shadow");
    Node& textShadow = *card.GetNode()->Find("Root/Caption/Shadow");
    Showing data{1};
    data.showBackground = false;
    card.Initialize(data);
    EXPECT_TRUE(shadow.IsActiveSelf());
    EXPECT_FALSE(card.GetNode()->Find("Root/Background")->IsActiveSelf());

    // Reads the values that the new look alters. The tuple holds copies, so `old` stays as it was
    // while the nodes change.
    const auto look = [&] {
        return std::tuple(shadow.LocalScale(), textShadow.OffsetMin(), textShadow.OffsetMax(),
                          textShadow.GetComponent<engine::Image>()->PixelsPerUnitMultiplier());
    };
    const auto old = look();
    card.SetIsNewEmoji(true);
    card.Initialize(Showing{2});
    EXPECT_EQ(shadow.LocalScale(), std::get<0>(old) * 0.85f);
    EXPECT_FLOAT_EQ(std::get<3>(look()), 0.95f);
    EXPECT_NE(textShadow.OffsetMin(), std::get<1>(old));
    card.SetIsNewEmoji(false);
    card.Initialize(Showing{2});
    EXPECT_EQ(look(), old);
}

TEST_F(EmojiTest, CaptionsKeepTheirBoxesInANarrowAreaAndALoneSecondLineStillCounts) {
    QuilEmojiElementVeltrix& card = Card();
    const Node& caption = *card.GetNode()->Find("Root/Caption");
    const Label& text = *caption.GetComponentInChildren<Label>();

    // Without an area the box starts as wide as its least, and the words wrap inside it.
    Showing data{1};
    data.text = "Hello there, dear friend";
    data.emojiAreaSize = {0, 300};
    card.Initialize(data);
    EXPECT_LE(caption.Width(), 110);
    EXPECT_GT(caption.Height(), 54);
    // The label is asked for its height at the width it really got, as wrapping depends on it; the
    // box adds 20.
    EXPECT_NEAR(caption.Height(), text.PreferredSize(text.GetNode()->Width()).y + 20, 0.5f);

    const Node& subCaption = *card.GetNode()->Find("Root/SubCaption");
    data = Showing{1};
    data.subText = "Second";
    card.Initialize(data);
    const float subHeight = subCaption.Height();
    EXPECT_FLOAT_EQ(card.GetNode()->Height(), 54 + caption.Height() + subHeight + 8);

    // Without a main text the second line is hidden, but its height still counts: the card is 54 +
    // `subHeight` + 8 high, or as high as the face if that is more.
    data.text.clear();
    card.Initialize(data);
    EXPECT_FALSE(subCaption.IsActiveSelf());
    EXPECT_FLOAT_EQ(card.GetNode()->Height(),
                    std::max(54 + subHeight + 8, card.GetNode()->Find("Root/Face")->Height()));
}

/// The kit's service without emoji settings.
class FacelessEmojiTest : public test::StorageFixture {
protected:
    // The settings are copied before `emojis` is cleared, so the built-in ones stay whole. Members
    // are constructed before this body runs, so the theme and the strings exist by the time the
    // controller is bound.
    FacelessEmojiTest() {
        auto settings = std::make_shared<UiElementsControllerScriptableSettings>(*BuiltInKitSettings());
        settings->emojis = nullptr;
        test::TestContext::Get().BindNew<UiElementsController>(std::move(settings));
    }

    test::BuiltInTheme _theme;
    test::BuiltInStrings _strings;
};

TEST_F(FacelessEmojiTest, CardWithoutFacesStillLaysOutItsCaptionAndShows) {
    auto& card = *test::Show(*this, QuilEmojiElementVeltrix::Template())->GetComponent<QuilEmojiElementVeltrix>();
    card.Initialize(Showing{1});
    EXPECT_TRUE(card.IsInitialized());
    EXPECT_EQ(card.EmojiInstance(), nullptr);
    EXPECT_TRUE(card.GetNode()->Find("Root/Caption")->IsActiveSelf());
    EXPECT_EQ(card.GetNode()->Height(), 54 + 54);

    // Completion must come even though there is no face whose end could trigger it.
    bool isComplete = false;
    card.PlayAnimation({this, [&] { isComplete = true; }});
    RunFor(1);
    EXPECT_TRUE(isComplete);
    EXPECT_FALSE(card.GetNode()->IsActiveSelf());
}

}  // namespace
}  // namespace veltrix::kit
