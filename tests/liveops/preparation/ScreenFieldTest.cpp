/*
 * Drives the event preparation field, its items, their tweens and particle groups, and the
 * background's painting through a running test engine, and checks the resulting state and pixels.
 * The field works out one background scale, and the items container turns picture pixels into
 * canvas units with it, so the field is set up before the items. Time moves only when a test runs
 * frames or renders, so the waits within a test add up. Particle groups are handed out by the
 * place of an item in the list asked for. The later fixtures draw real frames and use shared
 * caches and worker threads, which the tests clear or wait for so that an earlier painting can't
 * stand in for the one being checked.
 */
#include <gtest/gtest.h>

#include "engine/assets/Sprites.h"
#include "engine/assets/SvgPaintCache.h"
#include "engine/base/Workers.h"
#include "engine/render/Atlas.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "liveops/preparation/screen/field/EventPreparationItemAnimations.h"
#include "liveops/preparation/screen/field/EventPreparationItems.h"
#include "liveops/preparation/screen/field/EventPreparationParticleLooks.h"
#include "liveops/preparation/screen/field/EventPreparationParticles.h"
#include "support/engine/RenderTest.h"
#include "support/engine/UiTest.h"

namespace veltrix::test {
namespace {

using namespace preparation;

// The two numbers matter more than what is drawn: they become picture sizes, scale factors and
// emission rates in the checks below.
SpritePtr Drawing(int width, int height) {
    return Sprite::Create(Texture::Create(width, height));
}

// Leaving the size at (0, 0) hands the sizing to the item's sprite, so an id with a loaded sprite
// needs no size here.
EventPreparationItemSettings Item(uint32_t id, int32_t sorting, Vec2 position = {0, 0}, Vec2 size = {0, 0}) {
    EventPreparationItemSettings item;
    item.id = id;
    item.sortingIndex = sorting;
    item.position = position;
    item.originalSize = size;
    return item;
}

// The sorting index is on the same scale as the items': a lighting at 6 covers items at 1 and 4
// and leaves one at 8 alone.
EventPreparationLightingSettings Lighting(uint32_t id, int32_t sorting, Color color) {
    return {id, LightingOverlayType::Multiply, color, sorting};
}

// A field with a centre and two side images, plus an items container that is laid out through it.
// Tests that need another background call Init on the same field again.
class PreparationFieldTest : public EngineTest {
protected:
    void SetUp() override {
        Node* root = Show(*this, ui::Box());
        Node* fieldNode = Node::Create("Field", root);
        fieldNode->Stretch();
        // The names count: the test of the sides finds these nodes again by "Left" and "Right".
        const auto image = [&](const char* name) {
            Image* made = Node::Create(name, fieldNode)->AddComponent<Image>();
            return made;
        };
        Image* center = image("Center");
        Image* left = image("Left");
        Image* right = image("Right");
        field = fieldNode->AddComponent<EventPreparationField>(center, left, right);
        // Created after the three images, so it is a later sibling and the items draw over the
        // background.
        Node* itemsNode = Node::Create("Items", fieldNode);
        itemsNode->Stretch();
        items = itemsNode->AddComponent<EventPreparationItemsContainer>(field.Get());
        // The landscape area equals the picture's own size here, so neither side is cut by it.
        // There are no side pictures, and items configured later are scaled by the factor this
        // call sets.
        field->Init(Drawing(400, 300), nullptr, nullptr, {400, 300});
    }

    // The settings say what can be shown and the ids say what is shown at once, items and
    // lightings alike. An item left out of the ids can still be added later with ShowItem.
    void Configure(std::vector<EventPreparationItemSettings> settings,
                   std::vector<EventPreparationLightingSettings> lighting, const std::vector<uint32_t>& ids) {
        EventPreparationLoadedSprites sprites;
        // Ids 1 to 3 have pictures; any other id a test uses has none. Item 1 has its own shape,
        // 40 x 20, so that width and height can't be mixed up unnoticed.
        sprites.sprites = {{1, Drawing(40, 20)}, {2, Drawing(10, 10)}, {3, Drawing(10, 10)}};
        items->Configure(std::move(settings), std::move(lighting), {sprites}, ids);
    }

    // Gives null both for an id that was never made and for one that is hidden, so callers that
    // use the result at once count on the item being active.
    EventPreparationItem* Shown(uint32_t id) {
        for (EventPreparationItem* item : items->Items()) {
            // The container's list may hold hidden items, so an id match alone doesn't mean shown.
            // The flag read is the node's own, whatever its parents are.
            if (item->Settings().id == id && item->GetNode()->IsActiveSelf()) return item;
        }
        return nullptr;
    }

    Ref<EventPreparationField> field;
    Ref<EventPreparationItemsContainer> items;
};

TEST_F(PreparationFieldTest, ThePhoneBackgroundCoversTheFieldAndItemsArePlacedInItsPixels) {
    const Vec2 size = field->GetNode()->Size();
    // A picture wider than the screen fills the height and is cut at the sides.
    ASSERT_GT(400.0f / 300.0f, Screen::Size().x / Screen::Size().y);
    // The height decides: a field 600 high gives a factor of 2 and a centre 800 wide, of which the
    // screen shows the middle.
    EXPECT_FLOAT_EQ(field->BgScaleFactor(), size.y / 300);
    EXPECT_FLOAT_EQ(field->CenterRect()->Size().x, 400 * field->BgScaleFactor());

    EventPreparationItemSettings fullField = Item(4, 0);
    fullField.sizeType = SizeType::FullField;
    // The ids are deliberately not in sorting order, and 5 has no settings at all.
    Configure({Item(1, 2, {10, 20}), Item(2, 1, {0, 0}, {30, 15}), Item(9, 0), fullField}, {}, {1, 2, 5, 9, 4});
    const float f = field->BgScaleFactor();
    EventPreparationItem* own = Shown(1);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->GetNode()->Size(), Vec2(40, 20) * f) << "a (0, 0) size takes the sprite's";
    EXPECT_EQ(own->GetNode()->AnchoredPosition(), Vec2(10, 20) * f);
    EXPECT_EQ(Shown(2)->GetNode()->Size(), Vec2(30, 15) * f);
    // Item 4 has neither a size nor a picture; FullField alone gives it the background's size,
    // including what is cut off at the sides.
    EXPECT_EQ(Shown(4)->GetNode()->Size(), field->CenterRect()->Size());
    // Item 9 has no picture yet is made; id 5 has no settings and shows nothing.
    ASSERT_TRUE(Shown(9));
    EXPECT_FALSE(Shown(9)->GetImage()->GetSprite());
    // Five ids were asked for and 5 was skipped, which leaves items 1, 2, 9 and 4.
    EXPECT_EQ(items->Items().size(), 4u);

    // The same id shows the same item again.
    EXPECT_EQ(items->ShowItem(1), own);
    // An unknown id is dropped, not returned as null, so the result can be shorter than the
    // request and its indexes needn't match it.
    EXPECT_EQ(items->ShowItems({1, 5}), (std::vector<EventPreparationItem*>{own}));
}

TEST_F(PreparationFieldTest, ANarrowPictureFillsTheWidthAndItsSidesOverlapItByHalfAPixel) {
    // This second Init replaces the wide background from SetUp. The picture is 300 high but the
    // landscape area 250, so the two heights can be told apart.
    field->Init(Drawing(100, 300), Drawing(50, 300), Drawing(60, 300), {100, 250});
    ASSERT_LT(100.0f / 300.0f, Screen::Size().x / Screen::Size().y);
    const float f = field->BgScaleFactor();
    // Now the width decides: a field 500 wide gives a factor of 5 and a centre of 500 x 1250.
    EXPECT_FLOAT_EQ(f, field->GetNode()->Size().x / 100);
    EXPECT_EQ(field->CenterRect()->Size(), Vec2(100, 250) * f) << "its height is the landscape area's";
    const CanvasScaler* scaler = field->GetNode()->GetComponentInParent<CanvasScaler>();
    // The overlap is half a screen pixel, while positions are in canvas units, so it is divided by
    // the canvas scale: at a scale of 2 it is 0.25 units. Without a scaler the two units are taken
    // as equal.
    const float halfPixel = 0.5f / (scaler ? scaler->ScaleFactor() : 1);
    const Node* left = field->GetNode()->Find("Left");
    const Node* right = field->GetNode()->Find("Right");
    EXPECT_FLOAT_EQ(left->AnchoredPosition().x, -(50 * f - halfPixel));
    // The right side is 60 wide and still sits at 50 * f, so the offset is half the centre's width
    // and not the side's own. With f at 2 and half a pixel worth 0.5 units, it is 99.5 and not
    // 100.
    EXPECT_FLOAT_EQ(right->AnchoredPosition().x, 50 * f - halfPixel);
    // Both side sprites are 300 high, but they take the landscape area's 250 as the centre does,
    // so the three line up.
    EXPECT_EQ(left->Size(), Vec2(50, 250) * f);
    EXPECT_EQ(right->Size(), Vec2(60, 250) * f);
}

TEST_F(PreparationFieldTest, AnUnknownAnimationTypeAnimatesAsAnObject) {
    EventPreparationItemSettings odd = Item(1, 0);
    // An enum object can hold a number that has no enumerator, so code that switches on the type
    // needs a fallback for it.
    odd.animationType = static_cast<AnimationType>(7);
    EventPreparationItemSettings light = Item(2, 1);
    light.animationType = AnimationType::Lighting;
    Configure({odd, light}, {}, {1, 2});
    // The cast gives null for a missing animation as well as for one of another kind, so this also
    // shows that the fallback made one.
    EXPECT_TRUE(dynamic_cast<EventPreparationItemAnimationObject*>(Shown(1)->Animation()));
    EXPECT_TRUE(dynamic_cast<EventPreparationItemAnimationLighting*>(Shown(2)->Animation()));
}

TEST_F(PreparationFieldTest, NewItemsDrawOnTopUntilTheOrderIsFixed) {
    Configure({Item(1, 5), Item(2, 1), Item(3, 3)}, {}, {1, 2});
    // Sorting index 1 goes below 5, although the ids were asked for the other way round.
    EXPECT_LT(Shown(2)->GetNode()->SiblingIndex(), Shown(1)->GetNode()->SiblingIndex());
    EventPreparationItem* added = items->ShowItem(3);
    // Sorting index 3 belongs between the other two, but an item added later goes to the end of
    // the siblings, at index 2.
    EXPECT_EQ(added->GetNode()->SiblingIndex(), 2);
    // Sorts all three by their indexes: 1, 3, 5 puts the added item in the middle, at sibling 1.
    items->FixSortingOrder();
    EXPECT_EQ(added->GetNode()->SiblingIndex(), 1);
}

TEST_F(PreparationFieldTest, TheTopLightingTintsTheBackgroundAndTheItemsBelowIt) {
    const Color blue{0.2f, 0.3f, 0.9f, 1};
    const Color red{0.9f, 0.2f, 0.1f, 1};
    // By sorting index the stack is item 1 at 1, red at 3, item 2 at 4, blue at 6, item 3 at 8.
    // Blue is the topmost lighting, so it tints what lies under 6, and red has no say while blue
    // is there.
    Configure({Item(1, 1), Item(2, 4), Item(3, 8)}, {Lighting(10, 3, red), Lighting(11, 6, blue)}, {1, 2, 3, 10, 11});
    // One material is shared by the background and the tinted items, and it stays the same object
    // while its colour is animated. That is why the checks below can keep reading the tint from
    // this pointer.
    const MaterialPtr lit = items->CurrentLightingMaterial();
    ASSERT_TRUE(lit);
    EXPECT_EQ(lit->GetShader()->name, "UI/DefaultMultiplyThenOverlay");
    EXPECT_EQ(lit->GetColor(PropertyId("_Color1")), blue);
    // Both lightings multiply, so the tint sits in _Color1, and the overlay's colour rests at the
    // value that stands for no overlay.
    EXPECT_EQ(lit->GetColor(PropertyId("_Color2")), EventPreparationEffectsHelper::kClearGray);
    EXPECT_EQ(field->Center()->GetMaterial(), lit);
    EXPECT_EQ(Shown(1)->GetMaterial(), lit);
    EXPECT_EQ(Shown(2)->GetMaterial(), lit);
    // No material means that the item draws as usual, above the lighting.
    EXPECT_EQ(Shown(3)->GetMaterial(), nullptr);

    // Without the blue one the red one takes over: item 2 leaves the lighting, and the tint fades to red.
    Tween change = items->GetHideLightingTween({11}, false);
    // A tween tests false when there is nothing to animate, as the last check of this test shows
    // for ids that aren't lightings.
    ASSERT_TRUE(change);
    RunFor(0.6);
    EXPECT_FALSE(change.IsActive());
    EXPECT_EQ(lit->GetColor(PropertyId("_Color1")), red);
    EXPECT_EQ(Shown(1)->GetMaterial(), lit);
    // Red sits at 3, so item 2 at 4 is now above the topmost lighting, while item 1 at 1 stays
    // under it.
    EXPECT_EQ(Shown(2)->GetMaterial(), nullptr);

    // The last lighting fades out after a second, and then every material is reset.
    Tween off = items->GetHideLightingTween({10}, false);
    RunFor(1.2);
    EXPECT_EQ(Shown(1)->GetMaterial(), lit) << "still fading";
    // That makes 1.6 s in all. The materials stay on until the tint has faded to clear; taking
    // them off earlier would make the picture jump to its untinted look.
    RunFor(0.4);
    EXPECT_EQ(lit->GetColor(PropertyId("_Color1")), Color::Clear());
    EXPECT_EQ(Shown(1)->GetMaterial(), nullptr);
    EXPECT_EQ(field->Center()->GetMaterial(), nullptr);
    EXPECT_FALSE(items->GetHideLightingTween({1, 2}, false)) << "ids without lighting make no tween";
}

TEST_F(PreparationFieldTest, AnObjectShowsInStepsAndGetsItsMaterialBack) {
    Configure({Item(1, 0)}, {}, {1});
    EventPreparationItem* item = Shown(1);
    const MaterialPtr own = item->GetMaterial();
    // Shared by the three tweens below and never reset, so the expected counts run on: 1 after the
    // show, 2 after the hide, 3 after the replace.
    int effects = 0;
    const float delay = 0.25f;
    Tween show = item->Animation()->GetShowTween(Material::Create(), Shader::MultiplyThenOverlay(), delay,
                                                 {this, [&] { ++effects; }});
    // Stops at 0.2 s, inside the delay, where the item must be untouched. The next wait reaches
    // 0.3 s, just after the highlight goes on.
    RunFor(delay - 0.05);
    EXPECT_EQ(item->GetMaterial(), own);
    RunFor(0.1);
    EXPECT_NE(item->GetMaterial(), own) << "the highlight is on";
    EXPECT_LT(item->GetImage()->Alpha(), 1);
    // Reaches about 0.87 s. The burst is due 2/3 s after the delay, at about 0.92 s, so the
    // counter is read just before and just after it.
    RunFor(2 / 3.0f - 0.1f);
    EXPECT_EQ(effects, 0);
    RunFor(0.1);
    EXPECT_EQ(effects, 1);
    // Past 1.7 s the show has ended. The item must be left as it was found, with its own material,
    // full alpha and unit scale, since the next tweens start from there.
    RunFor(0.75);
    EXPECT_FALSE(show.IsActive());
    EXPECT_EQ(item->GetMaterial(), own);
    EXPECT_FLOAT_EQ(item->GetImage()->Alpha(), 1);
    EXPECT_EQ(item->GetNode()->LocalScale(), Vec2(1, 1));

    Tween hide = item->Animation()->GetHideTween(0, {this, [&] { ++effects; }});
    RunFor(2 / 3.0f - 0.05f);
    EXPECT_EQ(effects, 1);
    RunFor(0.1);
    EXPECT_EQ(effects, 2) << "a hide bursts as it has shrunk and grown back, 2/3 s in";
    // Completes 1.3 s from the start of the hide, to show that the item ends invisible and that no
    // second burst follows.
    RunFor(1.3 - 2 / 3.0 - 0.05);
    EXPECT_EQ(effects, 2);
    EXPECT_FLOAT_EQ(item->GetImage()->Alpha(), 0);

    // A replace bursts once it has grown, a third of a second in, and keeps its highlight until 11/12 s.
    Tween replace = item->Animation()->GetReplaceTween(Material::Create(), Shader::MultiplyThenOverlay(), 0,
                                                       {this, [&] { ++effects; }});
    // The replace starts from the item the hide left at alpha 0, so it also has to bring the alpha
    // back to 1.
    RunFor(1 / 3.0f - 0.05f);
    EXPECT_EQ(effects, 2);
    EXPECT_NE(item->GetMaterial(), own);
    RunFor(0.1);
    EXPECT_EQ(effects, 3);
    // About 0.78 s in, still short of 11/12 s, so the highlight must be on. The next wait goes to
    // about 0.98 s, after it has come off.
    RunFor(0.4);
    EXPECT_NE(item->GetMaterial(), own);
    RunFor(0.2);
    EXPECT_FALSE(replace.IsActive());
    EXPECT_EQ(item->GetMaterial(), own);
    EXPECT_FLOAT_EQ(item->GetImage()->Alpha(), 1);
    EXPECT_EQ(item->GetNode()->LocalScale(), Vec2(1, 1));
}

// Every kind's plain fade and blink, read just before each of its steps ends; the item's own alpha is 0.8.
TEST_F(PreparationFieldTest, ThePlainAndBlinkingFadesOfBothKindsEndWhereTheyShould) {
    using Make = Tween (*)(EventPreparationItemAnimationBase&);
    // A reading of the alpha at a time in seconds from the tween's start. The times in a case must
    // rise, because the loop runs just the frames between one and the next. The default tolerance
    // leaves room for a fade that is one frame short of its end; 0 means that the alpha must not
    // have moved yet.
    struct Check {
        float at;
        float alpha;
        float tolerance = 0.03f;
    };
    struct Case {
        const char* name;
        AnimationType type;
        // A plain function pointer, so the lambdas in the table can't capture anything; the loop
        // gives them the animation to use.
        Make make;
        std::vector<Check> checks;
    };
    // One frame at 60 a second. A time of 0.4f - f is frame 23 of a step that ends on frame 24.
    constexpr float f = 1 / 60.0f;
    // The object blinks have five steps of 0.4 s. The odd count makes a blink in end at 0.8 and a
    // blink out at 0. The old lighting show holds 0.8 for a second, drops to 0 and fades back in
    // during the next second, hence its reading just after 1 s.
    const Case cases[] = {
        {"object simple show",
         AnimationType::Object,
         [](auto& a) { return a.GetSimpleShowTween(); },
         {{f, 0, 0.1f}, {0.4f - f, 0.8f}}},
        {"object simple hide",
         AnimationType::Object,
         [](auto& a) { return a.GetSimpleHideTween(); },
         {{f, 0.8f, 0.1f}, {0.4f - f, 0}}},
        {"object blink in",
         AnimationType::Object,
         [](auto& a) { return a.GetOldShowTween(); },
         {{0.4f - f, 0.8f}, {0.8f - f, 0}, {1.2f - f, 0.8f}, {1.6f - f, 0}, {2 - f, 0.8f}}},
        {"object blink out",
         AnimationType::Object,
         [](auto& a) { return a.GetOldHideTween(); },
         {{0.4f - f, 0}, {0.8f - f, 0.8f}, {1.2f - f, 0}, {1.6f - f, 0.8f}, {2 - f, 0}}},
        {"lighting simple show",
         AnimationType::Lighting,
         [](auto& a) { return a.GetSimpleShowTween(); },
         {{f, 0, 0.1f}, {1 - f, 0.8f}}},
        {"lighting simple hide",
         AnimationType::Lighting,
         [](auto& a) { return a.GetSimpleHideTween(); },
         {{f, 0.8f, 0.1f}, {1 - f, 0}}},
        {"lighting old show",
         AnimationType::Lighting,
         [](auto& a) { return a.GetOldShowTween(); },
         {{0.9f, 0.8f, 0}, {1 + f, 0, 0.1f}, {2 - f, 0.8f}}},
        {"lighting old hide",
         AnimationType::Lighting,
         [](auto& a) { return a.GetOldHideTween(); },
         {{0.9f, 0.8f, 0}, {2 - f, 0}}},
        {"lighting show ignores the stagger",
         AnimationType::Lighting,
         [](auto& a) { return a.GetShowTween(nullptr, nullptr, 3, {}); },
         {{f, 0, 0.1f}, {0.5f - f, 0.8f}}},
        {"lighting hide waits a second",
         AnimationType::Lighting,
         [](auto& a) { return a.GetHideTween(3, {}); },
         {{0.9f, 0.8f, 0}, {2 - f, 0}}},
    };
    std::vector<EventPreparationItemSettings> settings;
    std::vector<uint32_t> ids;
    for (const Case& test : cases) {
        // Ids run from 10 to 19, clear of the ids 1 to 3 that have pictures. None is needed: the
        // alpha is read from the image's colour.
        EventPreparationItemSettings item = Item(static_cast<uint32_t>(10 + ids.size()), 0);
        // An alpha below 1 tells a fade that ends at the item's own alpha from one that ends at
        // full opacity. The three unequal colour channels would show up a fade that touches them.
        item.color = {1, 0.5f, 0.25f, 0.8f};
        item.animationType = test.type;
        settings.push_back(item);
        ids.push_back(item.id);
    }
    // The settings are copied, not moved, because the loop compares the colours with them
    // afterwards. Index i means the same entry in the cases, the settings and the ids.
    Configure(settings, {}, ids);
    for (size_t i = 0; i < ids.size(); ++i) {
        const Case& test = cases[i];
        SCOPED_TRACE(test.name);
        EventPreparationItem* item = Shown(ids[i]);
        ASSERT_TRUE(item);
        Tween tween = test.make(*item->Animation());
        int frames = 0;
        for (const Check& check : test.checks) {
            // Rounds because the division can land a hair under a whole number: 0.4f - f must give
            // 23, and cutting off the fraction could give 22.
            const int at = RoundToInt(check.at / f);
            // Runs the difference, so the readings of a blink at frames 23, 47, 71, 95 and 119
            // take 23 frames and then 24 each time.
            RunFrames(at - frames);
            frames = at;
            EXPECT_NEAR(item->GetImage()->Alpha(), check.alpha, check.tolerance + 1e-4f) << "at " << check.at;
        }
        // The last reading is a frame before the end, so six more frames let the tween finish. The
        // final alpha is then compared without the table's tolerance.
        RunFor(0.1);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_FLOAT_EQ(item->GetImage()->Alpha(), test.checks.back().alpha);
        EXPECT_EQ(item->GetImage()->GetColor().WithAlpha(1), settings[i].color.WithAlpha(1)) << "only alpha moves";
    }
}

TEST_F(PreparationFieldTest, AShineFadesInThenPulsesAndStartsAfreshWhenEnabledAgain) {
    Image* glow = Node::Create("Glow", items->GetNode())->AddComponent<Image>();
    // The checks show the two numbers as the 0.5 s a half swing takes and the alpha of 0.4 at its
    // low point; the high point is 1.
    auto* shine = glow->GetNode()->AddComponent<EventPreparationItemShine>(glow, 0.5f, 0.4f);
    // Times are counted from the previous call. The readings fall at about 0.42, 0.92, 1.42 and
    // 1.92 s: the end of the fade in, then low, high and low again.
    const auto alphaAfter = [&](double seconds) {
        RunFor(seconds);
        return glow->Alpha();
    };
    EXPECT_LT(alphaAfter(1 / 60.0), 0.2f);
    EXPECT_NEAR(alphaAfter(0.4), 1, 0.05f);
    EXPECT_NEAR(alphaAfter(0.5), 0.4f, 0.05f);
    EXPECT_NEAR(alphaAfter(0.5), 1, 0.05f) << "back and forth";
    EXPECT_NEAR(alphaAfter(0.5), 0.4f, 0.05f) << "for ever";

    shine->SetEnabled(false);
    const float stopped = glow->Alpha();
    // Disabling freezes the glow where it is; it is neither hidden nor set back to full.
    EXPECT_EQ(alphaAfter(0.3), stopped);
    shine->SetEnabled(true);
    // Enabling sets the alpha to 0 at once, before a frame has run, so the old alpha never shows
    // again before the new fade in.
    EXPECT_EQ(glow->Alpha(), 0);
    EXPECT_NEAR(alphaAfter(0.4), 1, 0.05f);
}

// A group of two systems, the lower one on the group's own node and first in the list. The gap of
// 3 between their sorting orders is what the sorting check expects to find kept. The signature
// fits the makers that the container takes for growing its pools.
EventPreparationComplexParticleSystem* Effect(Node* parent) {
    Node* node = Node::Create("Effect", parent);
    auto* low = node->AddComponent<ParticleSystem>();
    auto* high = Node::Create("Layer", node)->AddComponent<ParticleSystem>();
    low->SetSortingOrder(3);
    high->SetSortingOrder(6);
    return node->AddComponent<EventPreparationComplexParticleSystem>(std::vector<ParticleSystem*>{low, high});
}

TEST_F(PreparationFieldTest, ItemEffectsComeFromPoolsByTheItemsPlaces) {
    EventPreparationItemSettings light = Item(2, 1);
    light.animationType = AnimationType::Lighting;
    Configure({Item(1, 0), light, Item(3, 2), Item(7, 3)}, {}, {1, 2, 3, 7});
    Node* effects = Node::Create("Effects", items->GetNode());
    // Just the new item and new gift box groups have templates in this test.
    EventPreparationParticleSystemsContainer::Groups groups;
    groups.newItem = Effect(effects);
    groups.newGiftBox = Effect(effects);
    auto* container =
        effects->AddComponent<EventPreparationParticleSystemsContainer>(groups, &Effect, &Effect, &Effect);
    Camera* camera = Node::Create("Camera")->AddComponent<Camera>();
    // The scale given to a group is the camera's size over 5, as the checks show: 10 gives 2 here,
    // and 5 gives 1 in the test of the trails.
    camera->SetOrthographicSize(10);
    container->Init(camera);

    // Item 7 has no picture: like the lighting item it gets an empty place, and nothing emits from nothing.
    const std::vector<EventPreparationItem*> shown = items->GetItems({1, 2, 3, 7});
    // The result has a place for each item asked for, so index i belongs to item i and callers
    // must expect null. Items 1 and 3 get groups, at places 0 and 2.
    const auto first = container->GetNewItemsParticleSystems(shown);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], groups.newItem) << "the template is entry 0";
    EXPECT_EQ(first[1], nullptr);
    ASSERT_TRUE(first[2]);
    EXPECT_EQ(first[3], nullptr);
    // The pool grows by one entry when a place isn't below its size, not up to that place: place 2
    // against a size of 1 adds one and makes it 2.
    EXPECT_EQ(container->NewItemsPoolSize(), 2u);
    // The group moves under the item it is for, so it follows the item's position.
    EXPECT_EQ(first[2]->GetNode()->Parent(), shown[2]->GetNode());
    EXPECT_EQ(first[0]->ParticleSystems()[0]->GetNode()->LocalScale(), Vec2(2, 2));
    EXPECT_EQ(first[0]->ParticleSystems()[0]->Settings().shape.kind, EmitterShape::Kind::Sprite);
    // The rate follows the sprite's area, so that larger pictures don't look sparser: 800 square
    // pixels give 0.4 particles a second.
    EXPECT_FLOAT_EQ(first[0]->ParticleSystems()[0]->Settings().rateOverTime, 40 * 20 * 0.0005f);
    // Index 2 is still not below the pool's size of 2, so a second request grows it again.
    container->GetNewItemsParticleSystems(shown);
    EXPECT_EQ(container->NewItemsPoolSize(), 3u);
    // Unlike the new items' list, this one leaves out the lighting item and the one without a
    // picture, so its indexes don't match the items asked for.
    EXPECT_EQ(container->GetOldItemsParticleSystems(shown).size(), 2u);

    container->ConfigureSortingOrder(10);
    // The lowest system of the group lands on the given order and the others keep their distance:
    // 3 and 6 become 10 and 13.
    EXPECT_EQ(groups.newGiftBox->Renderers()[0]->SortingOrder(), 10);
    EXPECT_EQ(groups.newGiftBox->Renderers()[1]->SortingOrder(), 13);
    // The same call again must change nothing; adding to the orders already set would push them up
    // each time.
    container->ConfigureSortingOrder(10);
    EXPECT_EQ(groups.newGiftBox->Renderers()[1]->SortingOrder(), 13);
    // The screen's particle layer reaches every group but the new gift box and lighting effects.
    container->ConfigureSortingLayer(4);
    // Asks again instead of using the first result, so the groups checked are those the container
    // hands out after the change. Places 1 and 3 are null, hence the test inside.
    for (const auto* group : container->GetNewItemsParticleSystems(shown)) {
        if (group) EXPECT_EQ(group->ParticleSystems()[0]->SortingLayer(), 4);
    }
    EXPECT_NE(groups.newGiftBox->ParticleSystems()[0]->SortingLayer(), 4);
    // The camera was made without a parent, so it isn't under the field and has to be removed by
    // hand.
    DestroyImmediate(camera->GetNode());
}

TEST_F(PreparationFieldTest, TrailsComeFromTheirPoolAndEveryGroupDrawsAtTheCameraScale) {
    Node* effects = Node::Create("Effects", items->GetNode());
    // Gives both systems of a group a distance rate of 8. It serves as the maker too, so entries
    // added to the pool start from the same rate as the template.
    const auto trail = [](Node* parent) {
        EventPreparationComplexParticleSystem* group = Effect(parent);
        for (ParticleSystem* system : group->ParticleSystems()) system->Settings().rateOverDistance = 8;
        return group;
    };
    EventPreparationParticleSystemsContainer::Groups groups;
    groups.giftBox = Effect(effects);
    groups.lighting = Effect(effects);
    groups.trail = trail(effects);
    auto* container = effects->AddComponent<EventPreparationParticleSystemsContainer>(groups, &Effect, &Effect, trail);
    Camera* camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(10);
    container->Init(camera);

    const auto three = container->GetTrailsParticleSystems(3);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0], groups.trail) << "the template is entry 0";
    EXPECT_NE(three[1], three[2]);
    // At a camera size of 10 the scale is 2, so 8 per unit becomes 4. This has to hold for the
    // template and the two new entries alike; a group converted twice would read 2.
    for (EventPreparationComplexParticleSystem* group : three) {
        // Each trail's rate is per unit of the reference camera, made once for the camera in use.
        EXPECT_FLOAT_EQ(group->ParticleSystems()[0]->Settings().rateOverDistance, 4);
        EXPECT_EQ(group->ParticleSystems()[0]->GetNode()->LocalScale(), Vec2(2, 2));
    }
    EXPECT_EQ(container->GetTrailsParticleSystems(2), (std::vector{three[0], three[1]})) << "fewer reuse the pool";

    // Changed after Init, and the groups fetched next have a scale of 1: the camera is read when a
    // group is handed out, not just at the start.
    camera->SetOrthographicSize(5);
    EXPECT_EQ(container->GetOldGiftBoxParticleSystem(), groups.giftBox);
    EXPECT_EQ(groups.giftBox->ParticleSystems()[1]->GetNode()->LocalScale(), Vec2(1, 1));
    EXPECT_EQ(container->GetOldLightingParticleSystems(), groups.lighting);
    // A group that was given no template comes back as null, so callers have to check.
    EXPECT_EQ(container->GetNewGiftBoxParticleSystem(), nullptr);
    DestroyImmediate(camera->GetNode());
}

TEST_F(PreparationFieldTest, TheScreensSevenEffectsAreDistinctAndEachOneEmits) {
    Node* effects = Node::Create("Effects", items->GetNode());
    EventPreparationParticleSystemsContainer* container = EventPreparationParticleLooks::AddContainer(*effects);
    // Works without a camera here: the groups are still handed out and emit.
    container->Init(nullptr);
    // A 400 x 300 picture gives off 60 glints a second.
    items->Configure({Item(1, 0)}, {}, {EventPreparationLoadedSprites{{{1, Drawing(400, 300)}}}}, {1});
    // The picture is larger than the fixture's own for a reason. At 60 particles a second the six
    // frames below, a tenth of a second, make room for about six, while a 40 x 20 sprite with its
    // 0.4 a second could easily show none.
    const auto itemGroups = container->GetNewItemsParticleSystems({Shown(1)});
    const auto oldItemGroups = container->GetOldItemsParticleSystems({Shown(1)});
    ASSERT_EQ(itemGroups.size(), 1u);
    ASSERT_EQ(oldItemGroups.size(), 1u);
    const std::vector<EventPreparationComplexParticleSystem*> seven{container->GetOldGiftBoxParticleSystem(),
                                                                    container->GetNewGiftBoxParticleSystem(),
                                                                    oldItemGroups[0],
                                                                    itemGroups[0],
                                                                    container->GetTrailsParticleSystems(1)[0],
                                                                    container->GetOldLightingParticleSystems(),
                                                                    container->GetNewLightingParticleSystems()};
    for (size_t i = 0; i < seven.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(seven[i]);
        // Catches two getters that hand out the same group, which would make the later counts pass
        // for an effect that doesn't exist.
        EXPECT_EQ(std::ranges::count(seven, seven[i]), 1);
        seven[i]->Play();
    }
    // The trail emits by distance, so it has to move.
    Node* trailNode = seven[4]->GetNode();
    // Index 4 is the trail's place in the list above, so a change of that order must be followed
    // here. The first frame is at 0 and the next five move it 20 units each.
    for (int frame = 0; frame < 6; ++frame) {
        trailNode->SetLocalPosition({frame * 20.0f, 0});
        RunFrames();
    }
    for (size_t i = 0; i < seven.size(); ++i) {
        int particles = 0;
        // The systems are added up because one emitting layer is enough for an effect to show.
        for (ParticleSystem* system : seven[i]->ParticleSystems()) particles += system->ParticleCount();
        EXPECT_GT(particles, 0) << i;
    }
}

/// The lighting material over real pixels: its "no tint" colours must leave a picture exactly as it is.
class PreparationLightingPixelsTest : public RenderTest {
protected:
    // Sixty pixels across three stripes makes each 20 wide, which puts the sampled columns 10, 30
    // and 50 in their middles, away from edges where neighbours may blend.
    PreparationLightingPixelsTest() { SetScreen(60, 20); }

    /// Three stripes, dark, middle and light, drawn with the lighting shader set to `color` of `type`, or without
    /// it.
    Picture Draw(std::optional<std::pair<Color, LightingOverlayType>> lighting) {
        Node* root = Show(*this, ui::Box());
        root->Stretch();
        Bitmap stripes(3, 1);
        for (int x = 0; x < 3; ++x) stripes.At(x, 0) = kStripes[x];
        Image* image = Node::Create("Picture", root)->AddComponent<Image>();
        image->GetNode()->Stretch();
        image->SetSprite(Sprite::Create(Texture::Create(stripes)));
        // Without a lighting the image keeps its default material, and that drawing is the
        // reference for the others.
        if (lighting) {
            const MaterialPtr material = Material::Create(Shader::Find("UI/DefaultMultiplyThenOverlay"));
            EventPreparationEffectsHelper::SetColor(material, lighting->first, Color::Clear(), lighting->second);
            image->SetMaterial(material);
        }
        Picture picture = RenderFrame();
        // Removes the whole canvas and not just the root, so the next call in the same test starts
        // from an empty screen.
        DestroyImmediate(root->GetComponentInParent<Canvas>()->GetNode());
        return picture;
    }

    // An overlay darkens and lightens by different formulas below and above mid grey, so the
    // stripes take one colour from each half and one at the middle.
    static constexpr Color32 kStripes[3] = {{40, 90, 20, 255}, {128, 128, 128, 255}, {230, 180, 250, 255}};
};

TEST_F(PreparationLightingPixelsTest, NoTintLeavesThePictureUnchangedAndATintChangesIt) {
    using enum LightingOverlayType;
    struct Case {
        const char* name;
        Color color;
        LightingOverlayType type;
        bool unchanged;
    };
    // Multiplying by clear would turn the picture black if taken literally, so a colour of alpha 0
    // has to count as no tint. Mid grey is neutral for an overlay by its formula: twice the
    // picture times 0.5 is the picture again.
    const Case cases[] = {
        {"clear multiply", Color::Clear(), Multiply, true},
        {"overlay of alpha 0", Color(1, 0.2f, 0, 0), Overlay, true},
        {"mid-grey overlay", Color(0.5f, 0.5f, 0.5f, 1), Overlay, true},
        {"a multiply", Color(0.5f, 0.6f, 1, 1), Multiply, false},
        {"an overlay", Color(1, 0.4f, 0.1f, 0.7f), Overlay, false},
    };
    const Picture plain = Draw(std::nullopt);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Picture picture = Draw(std::pair(test.color, test.type));
        for (int stripe = 0; stripe < 3; ++stripe) {
            const Color32 expected = plain.At(10 + 20 * stripe, 10);
            const Color32 pixel = picture.At(10 + 20 * stripe, 10);
            if (test.unchanged) {
                // A difference of 1 is let through for rounding in the shader's arithmetic.
                EXPECT_THAT(pixel, IsColor(expected, 1)) << stripe;
            } else if (stripe == 0) {
                // The dark stripe is enough to prove a tint: a plain multiply by (0.5, 0.6, 1)
                // takes (40, 90, 20) to (20, 54, 20), well beyond the tolerance of 10.
                EXPECT_THAT(pixel, testing::Not(IsColor(expected, 10)));
            }
        }
    }
}

using PreparationGlowTest = RenderTest;

TEST_F(PreparationGlowTest, TheEffectsGlowDrawsAsTheEnginesGlowLookWhetherPaintedAheadOrInItsFrame) {
    SetUnitScreen(600);
    // A null sprite leaves the drawing to the engine's own glow look, which is the reference; with
    // a sprite the rest of the settings stay the same, so any difference comes from the picture.
    const auto draw = [&](SpritePtr sprite, float size) {
        Node* node = Node::Create("Glow");
        ParticleSettings settings;
        settings.size = size;
        settings.color = Color::Hex(0xFFE7A8).WithAlpha(0.5f);
        settings.look = ParticleLook::Glow;
        settings.sprite = std::move(sprite);
        settings.additive = true;
        // One particle emitted by hand, so the picture doesn't depend on a rate or on the moment
        // it is taken.
        node->AddComponent<ParticleSystem>(settings)->Emit(1);
        const Picture picture = RenderFrame();
        // Gone before the next call, or its glow would be added to the following picture.
        DestroyImmediate(node);
        return picture.bitmap.pixels;
    };
    // Drawn 512 pixels wide, the largest that particles are painted at.
    EXPECT_EQ(draw(EventPreparationParticleLooks::GlowPicture(), 300), draw(nullptr, 300));
    EventPreparationParticleLooks::PaintGlowAhead();
    // The painting runs on worker threads. Without the wait the frame could come first and paint
    // the glow itself, and the check would repeat the one above.
    ASSERT_TRUE(Workers::WaitUntilIdle());
    EXPECT_EQ(draw(EventPreparationParticleLooks::GlowPicture(), 150), draw(nullptr, 150));
}

TEST_F(PreparationGlowTest, AGlowPaintedAheadIsTakenOrLetGoAndPaintedAheadAgainAtTheNextOpening) {
    SetUnitScreen(600);
    Node* node = Node::Create("Glow");
    ParticleSettings settings;
    settings.size = 300;
    settings.sprite = EventPreparationParticleLooks::GlowPicture();
    node->AddComponent<ParticleSystem>(settings)->Emit(1);
    // Clears away a glow that an earlier drawing may have left in the shared atlas; the frame
    // could use that and never take the one painted ahead.
    Atlas::Shared().Clear();

    EventPreparationParticleLooks::PaintGlowAhead();
    ASSERT_TRUE(Workers::WaitUntilIdle());
    // Two sizes are painted, and the count falls as they are used, so it tells what is still being
    // held.
    EXPECT_EQ(EventPreparationParticleLooks::GlowSizesAhead(), 2u);
    RenderFrame();
    EXPECT_EQ(EventPreparationParticleLooks::GlowSizesAhead(), 1u) << "the frame takes the size it draws";
    // The smaller one, which this screen never draws, goes with the screen.
    EventPreparationParticleLooks::LetGoOfTheGlowAhead();
    // Nothing else would take the unused size, so it is let go explicitly when the screen closes.
    EXPECT_EQ(EventPreparationParticleLooks::GlowSizesAhead(), 0u);

    // The atlas reused the glow's page meanwhile: the next opening paints both ahead again, and its frame takes one.
    Atlas::Shared().Clear();
    EventPreparationParticleLooks::PaintGlowAhead();
    ASSERT_TRUE(Workers::WaitUntilIdle());
    EXPECT_EQ(EventPreparationParticleLooks::GlowSizesAhead(), 2u);
    RenderFrame();
    EXPECT_EQ(EventPreparationParticleLooks::GlowSizesAhead(), 1u);
    DestroyImmediate(node);
}

/// A vector background as a holiday's package has it, on a field whose frames are drawn.
class PreparationFieldPaintAheadTest : public RenderTest {
protected:
    // The screen has the picture's proportions, 120 to 160 as 300 to 400, so the background fills
    // it with nothing cut off.
    PreparationFieldPaintAheadTest() { SetScreen(120, 160); }

    /// A picture of its own for each test, so that no earlier painting is at hand.
    static SpritePtr Background() {
        return Sprites::FromSvg(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="400"><rect width="300" height="400" )"
            R"(fill="#3A7BD5"/><circle cx="150" cy="200" r="90" fill="#F2C94C"/></svg>)");
    }

    // Can be called more than once in a test, with the earlier canvas removed first so that two
    // fields never draw together. There is no image for the right side, and the field takes null
    // for it.
    void MakeField(SpritePtr picture, SpritePtr side = nullptr) {
        if (_root) DestroyImmediate(_root->GetComponentInParent<Canvas>()->GetNode());
        _root = Show(*this, ui::Box());
        _root->Stretch();
        Node* fieldNode = Node::Create("Field", _root);
        fieldNode->Stretch();
        center = Node::Create("Center", fieldNode)->AddComponent<Image>();
        // Not laid out off a tablet: its box is empty, so no frame draws it.
        left = Node::Create("Left", fieldNode)->AddComponent<Image>();
        field = fieldNode->AddComponent<EventPreparationField>(center.Get(), left.Get(), nullptr);
        field->Init(std::move(picture), std::move(side), nullptr, {0, 0});
    }

    Ref<EventPreparationField> field;
    Ref<Image> center;
    Ref<Image> left;

private:
    Ref<Node> _root;
};

TEST_F(PreparationFieldPaintAheadTest, TheOpeningFrameWaitsForNoPaintingAndThePictureEndsAsIfDrawnOutright) {
    const SpritePtr shownOutright = Background();
    MakeField(shownOutright);
    const Picture outright = RenderFrame();
    // The reference and the pictures below come from the same SVG text, so its painting must be
    // cleared, or the first frame could find it ready.
    SvgPaintCache::Shared().Clear();

    const SpritePtr picture = Background();
    const SpritePtr side = Background();
    MakeField(picture, side);
    // Has to come before PaintAhead: with drawing off, the pictures go in place at once and there
    // is nothing to wait for.
    GetGraphics().SetDrawing(true);
    int painted = 0;
    field->PaintAhead({this, [&] { ++painted; }});
    const size_t paintsBefore = SvgPaintCache::Shared().Paints();
    RunFrames();
    // That frame drew a stand-in and handed the painting to the workers.
    EXPECT_EQ(painted, 0);
    // Until the painting is ready the image holds another sprite, so code that reads the centre's
    // sprite during the run doesn't get the picture.
    EXPECT_NE(center->GetSprite(), picture);
    EXPECT_NE(GetGraphics().Capture().pixels, outright.bitmap.pixels);

    RunFrames();
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(center->GetSprite(), picture);
    // The side that no frame drew is in place unpainted.
    EXPECT_EQ(left->GetSprite(), side);
    const Bitmap shown = GetGraphics().Capture();
    // Painted once, at the size drawn: the frame that showed it found it ready.
    EXPECT_EQ(SvgPaintCache::Shared().Paints(), paintsBefore + 1);
    EXPECT_EQ(shown.pixels, outright.bitmap.pixels);
    // More frames must not run the callback a second time.
    RunFrames(3);
    EXPECT_EQ(painted, 1);
}

TEST_F(PreparationFieldPaintAheadTest, WithoutDrawingOrWhenConfiguredAgainThePicturesGoInPlaceAtOnce) {
    const SpritePtr picture = Background();
    MakeField(picture);
    int painted = 0;
    // With drawing off the callback runs inside this call, before it returns, so whatever it uses
    // has to be ready beforehand.
    field->PaintAhead({this, [&] { ++painted; }});
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(center->GetSprite(), picture);

    GetGraphics().SetDrawing(true);
    field->PaintAhead({this, [&] { ++painted; }});
    EXPECT_NE(center->GetSprite(), picture);
    const SpritePtr next = Background();
    // Init ends the run in progress by completing it: the waiting callback runs at once, and the
    // new picture is already in place when the call returns.
    field->Init(next, nullptr, nullptr, {0, 0});
    EXPECT_EQ(painted, 2);
    EXPECT_EQ(center->GetSprite(), next);
    // What the workers paint for the run that ended changes nothing.
    RunFrames(3);
    // The workers may still finish the old picture; their late result must neither replace the new
    // one nor run the callback again.
    EXPECT_EQ(painted, 2);
    EXPECT_EQ(center->GetSprite(), next);
}

TEST_F(PreparationFieldPaintAheadTest, ANewRunDropsTheOneItEndsWithoutRunningWhatWaitedForIt) {
    const SpritePtr picture = Background();
    MakeField(picture);
    GetGraphics().SetDrawing(true);
    int first = 0;
    int second = 0;
    field->PaintAhead({this, [&] { ++first; }});
    // Unlike Init, which runs the waiting callback, a second PaintAhead discards it, so code that
    // waits on the first run must not count on being called.
    field->PaintAhead({this, [&] { ++second; }});
    // A screen shown again while its cover is whole: the earlier show never completes, and its cover waits too.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    RunFrames(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(center->GetSprite(), picture);
}

}  // namespace
}  // namespace veltrix::test
