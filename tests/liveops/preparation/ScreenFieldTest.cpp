#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Ui.h"
#include "liveops/preparation/screen/field/EventPreparationItemAnimations.h"
#include "liveops/preparation/screen/field/EventPreparationItems.h"
#include "liveops/preparation/screen/field/EventPreparationParticles.h"
#include "support/engine/UiTest.h"

namespace veltrix::test {
namespace {

using namespace preparation;

SpritePtr Picture(int width, int height) {
    return Sprite::Create(Texture::Create(width, height));
}

EventPreparationItemSettings Item(uint32_t id, int32_t sorting, Vec2 position = {0, 0}, Vec2 size = {0, 0}) {
    EventPreparationItemSettings item;
    item.id = id;
    item.sortingIndex = sorting;
    item.position = position;
    item.originalSize = size;
    return item;
}

EventPreparationLightingSettings Lighting(uint32_t id, int32_t sorting, Color color) {
    return {id, LightingOverlayType::Multiply, color, sorting};
}

class PreparationFieldTest : public EngineTest {
protected:
    void SetUp() override {
        Node* root = Show(*this, ui::Box());
        Node* fieldNode = Node::Create("Field", root);
        fieldNode->Stretch();
        const auto image = [&](const char* name) {
            Image* made = Node::Create(name, fieldNode)->AddComponent<Image>();
            return made;
        };
        Image* center = image("Center");
        Image* left = image("Left");
        Image* right = image("Right");
        field = fieldNode->AddComponent<EventPreparationField>(center, left, right);
        Node* itemsNode = Node::Create("Items", fieldNode);
        itemsNode->Stretch();
        items = itemsNode->AddComponent<EventPreparationItemsContainer>(field.Get());
        field->Init(Picture(400, 300), nullptr, nullptr, {400, 300});
    }

    void Configure(std::vector<EventPreparationItemSettings> settings,
                   std::vector<EventPreparationLightingSettings> lighting, const std::vector<uint32_t>& ids) {
        EventPreparationLoadedSprites sprites;
        sprites.sprites = {{1, Picture(40, 20)}, {2, Picture(10, 10)}, {3, Picture(10, 10)}};
        items->Configure(std::move(settings), std::move(lighting), {sprites}, ids);
    }

    EventPreparationItem* Shown(uint32_t id) {
        for (EventPreparationItem* item : items->Items()) {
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
    EXPECT_FLOAT_EQ(field->BgScaleFactor(), size.y / 300);
    EXPECT_FLOAT_EQ(field->CenterRect()->Size().x, 400 * field->BgScaleFactor());

    EventPreparationItemSettings fullField = Item(4, 0);
    fullField.sizeType = SizeType::FullField;
    Configure({Item(1, 2, {10, 20}), Item(2, 1, {0, 0}, {30, 15}), Item(9, 0), fullField}, {}, {1, 2, 5, 9, 4});
    const float f = field->BgScaleFactor();
    EventPreparationItem* own = Shown(1);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->GetNode()->Size(), Vec2(40, 20) * f) << "a (0, 0) size takes the sprite's";
    EXPECT_EQ(own->GetNode()->AnchoredPosition(), Vec2(10, 20) * f);
    EXPECT_EQ(Shown(2)->GetNode()->Size(), Vec2(30, 15) * f);
    EXPECT_EQ(Shown(4)->GetNode()->Size(), field->CenterRect()->Size());
    // Item 9 has no picture yet is made; id 5 has no settings and shows nothing.
    ASSERT_TRUE(Shown(9));
    EXPECT_FALSE(Shown(9)->GetImage()->GetSprite());
    EXPECT_EQ(items->Items().size(), 4u);

    // The same id shows the same item again.
    EXPECT_EQ(items->ShowItem(1), own);
    EXPECT_EQ(items->ShowItems({1, 5}), (std::vector<EventPreparationItem*>{own}));
}

TEST_F(PreparationFieldTest, AnUnknownAnimationTypeAnimatesAsAnObject) {
    EventPreparationItemSettings odd = Item(1, 0);
    odd.animationType = static_cast<AnimationType>(7);
    EventPreparationItemSettings light = Item(2, 1);
    light.animationType = AnimationType::Lighting;
    Configure({odd, light}, {}, {1, 2});
    EXPECT_TRUE(dynamic_cast<EventPreparationItemAnimationObject*>(Shown(1)->Animation()));
    EXPECT_TRUE(dynamic_cast<EventPreparationItemAnimationLighting*>(Shown(2)->Animation()));
}

TEST_F(PreparationFieldTest, NewItemsDrawOnTopUntilTheOrderIsFixed) {
    Configure({Item(1, 5), Item(2, 1), Item(3, 3)}, {}, {1, 2});
    EXPECT_LT(Shown(2)->GetNode()->SiblingIndex(), Shown(1)->GetNode()->SiblingIndex());
    EventPreparationItem* added = items->ShowItem(3);
    EXPECT_EQ(added->GetNode()->SiblingIndex(), 2);
    items->FixSortingOrder();
    EXPECT_EQ(added->GetNode()->SiblingIndex(), 1);
}

TEST_F(PreparationFieldTest, TheTopLightingTintsTheBackgroundAndTheItemsBelowIt) {
    const Color blue{0.2f, 0.3f, 0.9f, 1};
    const Color red{0.9f, 0.2f, 0.1f, 1};
    Configure({Item(1, 1), Item(2, 4), Item(3, 8)}, {Lighting(10, 3, red), Lighting(11, 6, blue)}, {1, 2, 3, 10, 11});
    const MaterialPtr lit = items->CurrentLightingMaterial();
    ASSERT_TRUE(lit);
    EXPECT_EQ(lit->GetShader()->name, "UI/DefaultMultiplyThenOverlay");
    EXPECT_EQ(lit->GetColor(PropertyId("_Color1")), blue);
    EXPECT_EQ(lit->GetColor(PropertyId("_Color2")), EventPreparationEffectsHelper::kClearGray);
    EXPECT_EQ(field->Center()->GetMaterial(), lit);
    EXPECT_EQ(Shown(1)->GetMaterial(), lit);
    EXPECT_EQ(Shown(2)->GetMaterial(), lit);
    EXPECT_EQ(Shown(3)->GetMaterial(), nullptr);

    // Without the blue one the red one takes over: item 2 leaves the lighting, and the tint fades to red.
    Tween change = items->GetHideLightingTween({11}, false);
    ASSERT_TRUE(change);
    RunFor(0.6);
    EXPECT_FALSE(change.IsActive());
    EXPECT_EQ(lit->GetColor(PropertyId("_Color1")), red);
    EXPECT_EQ(Shown(1)->GetMaterial(), lit);
    EXPECT_EQ(Shown(2)->GetMaterial(), nullptr);

    // The last lighting fades out after a second, and then every material is reset.
    Tween off = items->GetHideLightingTween({10}, false);
    RunFor(1.2);
    EXPECT_EQ(Shown(1)->GetMaterial(), lit) << "still fading";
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
    int effects = 0;
    const float delay = 0.25f;
    Tween show = item->Animation()->GetShowTween(Material::Create(), Shader::MultiplyThenOverlay(), delay,
                                                 {this, [&] { ++effects; }});
    RunFor(delay - 0.05);
    EXPECT_EQ(item->GetMaterial(), own);
    RunFor(0.1);
    EXPECT_NE(item->GetMaterial(), own) << "the highlight is on";
    EXPECT_LT(item->GetImage()->Alpha(), 1);
    RunFor(2 / 3.0f - 0.1f);
    EXPECT_EQ(effects, 0);
    RunFor(0.1);
    EXPECT_EQ(effects, 1);
    RunFor(0.75);
    EXPECT_FALSE(show.IsActive());
    EXPECT_EQ(item->GetMaterial(), own);
    EXPECT_FLOAT_EQ(item->GetImage()->Alpha(), 1);
    EXPECT_EQ(item->GetNode()->LocalScale(), Vec2(1, 1));

    Tween hide = item->Animation()->GetHideTween(0, {this, [&] { ++effects; }});
    RunFor(1.3);
    EXPECT_EQ(effects, 2);
    EXPECT_FLOAT_EQ(item->GetImage()->Alpha(), 0);
}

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
    EventPreparationParticleSystemsContainer::Groups groups;
    groups.newItem = Effect(effects);
    groups.newGiftBox = Effect(effects);
    auto* container =
        effects->AddComponent<EventPreparationParticleSystemsContainer>(groups, &Effect, &Effect, &Effect);
    Camera* camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(10);
    container->Init(camera);

    // Item 7 has no picture: like the lighting item it gets an empty place, and nothing emits from nothing.
    const std::vector<EventPreparationItem*> shown = items->GetItems({1, 2, 3, 7});
    const auto first = container->GetNewItemsParticleSystems(shown);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], groups.newItem) << "the template is entry 0";
    EXPECT_EQ(first[1], nullptr);
    ASSERT_TRUE(first[2]);
    EXPECT_EQ(first[3], nullptr);
    EXPECT_EQ(container->NewItemsPoolSize(), 2u);
    EXPECT_EQ(first[2]->GetNode()->Parent(), shown[2]->GetNode());
    EXPECT_EQ(first[0]->ParticleSystems()[0]->GetNode()->LocalScale(), Vec2(2, 2));
    EXPECT_EQ(first[0]->ParticleSystems()[0]->Settings().shape.kind, EmitterShape::Kind::Sprite);
    EXPECT_FLOAT_EQ(first[0]->ParticleSystems()[0]->Settings().rateOverTime, 40 * 20 * 0.0005f);
    // Index 2 is still not below the pool's size of 2, so a second request grows it again.
    container->GetNewItemsParticleSystems(shown);
    EXPECT_EQ(container->NewItemsPoolSize(), 3u);
    EXPECT_EQ(container->GetOldItemsParticleSystems(shown).size(), 2u);

    container->ConfigureSortingOrder(10);
    EXPECT_EQ(groups.newGiftBox->Renderers()[0]->SortingOrder(), 10);
    EXPECT_EQ(groups.newGiftBox->Renderers()[1]->SortingOrder(), 13);
    container->ConfigureSortingOrder(10);
    EXPECT_EQ(groups.newGiftBox->Renderers()[1]->SortingOrder(), 13);
    DestroyImmediate(camera->GetNode());
}

}  // namespace
}  // namespace veltrix::test
