#include "level_generator/recipe/Blueprint.h"

#include "engine/base/Random.h"

namespace veltrix::level_generator {
namespace {

using levels::ArrowMechanic;

constexpr float kPatternShare = 0.3f;
constexpr float kMechanicsShare = 0.6f;
constexpr int kPracticeLevels = 4;
constexpr int kColoredEvery = 3;

/// Makes each choice in the light of the levels before, so that nothing comes round again too soon.
class Planner {
public:
    Planner(const Recipes& recipes, const Series& series)
        : _recipes(recipes), _series(series), _random(series.seed), _known(series.mechanics) {
        // Mechanics known from the start need no practice of their own.
        if (!_known.empty()) _newestSince = -kPracticeLevels - 1;
        for (const Shape& shape : recipes.shapes) {
            constexpr int kProbeSide = 16;
            const float density = shape.Draw({kProbeSide, kProbeSide}).Area() / float{kProbeSide * kProbeSide};
            _shapes.push_back({&shape, density});
        }
        _random.Shuffle(_shapes);
    }

    Blueprint Plan(int number) {
        Blueprint blueprint{.number = number, .seed = _series.seed * 100'000 + number};
        if (const auto fixed = _series.fixed.find(number); fixed != _series.fixed.end()) {
            Apply(fixed->second, blueprint);
        } else {
            blueprint.difficulty = _series.wave[(number - 1) % _series.wave.size()];
            const float area = GrowthAt(number) * _recipes.TierOf(blueprint.difficulty).size;
            ChooseShape(area * _random.Range(0.92f, 1.08f), blueprint);
            blueprint.crowding = std::max(1.0f, area / blueprint.stencil.Area());
            ChooseMechanics(blueprint);
            if (IsColorDue(blueprint)) Color(blueprint);
        }
        blueprint.tier = _recipes.TierOf(blueprint.difficulty);
        return blueprint;
    }

private:
    struct ShapeUse {
        const Shape* shape;
        /// The share of its box that it covers.
        float density;
        int timesColored = 0;
    };

    void Apply(const FixedLevel& fixed, Blueprint& blueprint) {
        blueprint.drawn = fixed.drawn;
        if (fixed.drawn) return;
        const auto use = std::ranges::find(_shapes, fixed.shape, [](const ShapeUse& it) { return it.shape->name; });
        if (use == _shapes.end()) throw std::invalid_argument("Unknown shape: " + fixed.shape);
        blueprint.difficulty = fixed.difficulty;
        Take(use, fixed.size, blueprint);
        if (fixed.isColored) Color(blueprint);
        if (fixed.introduces) {
            blueprint.mechanics = {*fixed.introduces};
            _known.push_back(*fixed.introduces);
            _newest = *fixed.introduces;
            _newestSince = blueprint.number;
        }
    }

    float GrowthAt(int number) const {
        const auto after = _series.growth.lower_bound(number);
        if (after == _series.growth.end()) return _series.growth.rbegin()->second;
        if (after == _series.growth.begin()) return after->second;
        const auto before = std::prev(after);
        return Lerp<float>(before->second, after->second, InverseLerp(before->first, after->first, number));
    }

    Vec2Int SizeFor(const ShapeUse& use, float area, float patternAspect) const {
        const Vec2Int limit = _recipes.MaxFieldOf(_series);
        const Rect bounds = use.shape->Bounds();
        const float aspect = use.shape->isPattern ? patternAspect : bounds.height / bounds.width;
        const float ideal = std::sqrt(area / use.density / aspect);
        // A pattern may be squeezed to fit; a picture keeps its proportions.
        const float widest = use.shape->isPattern ? limit.x : std::min<float>(limit.x, limit.y / aspect);
        int width = RoundToInt(std::min(ideal, widest));
        // A middle column keeps the tips of a symmetric shape sharp.
        if (use.shape->isMirrored && width % 2 == 0) width += width < limit.x ? 1 : -1;
        return {width, std::min(RoundToInt((use.shape->isPattern ? ideal : width) * aspect), limit.y)};
    }

    /// Takes the shape that has waited longest of those that can be drawn at about that area.
    void ChooseShape(float area, Blueprint& blueprint) {
        const float patternAspect = _random.Range(1.2f, 1.45f);
        const Vec2Int limit = _recipes.MaxFieldOf(_series);
        const float reachable = std::min<float>(area, limit.x * limit.y);
        for (const bool wantsPattern : {_random.Chance(kPatternShare), true}) {
            // The last few are too fresh to come again as pictures.
            constexpr int kRest = 12;
            const auto end = _shapes.end() - (wantsPattern ? 0 : std::min<int>(kRest, _shapes.size()));
            const auto use = std::find_if(_shapes.begin(), end, [&](const ShapeUse& it) {
                const Vec2Int size = SizeFor(it, area, patternAspect);
                return it.shape->isPattern == wantsPattern && size.x >= it.shape->minWidth &&
                       size.x * size.y * it.density >= reachable * 0.8f;
            });
            if (use != end) return Take(use, SizeFor(*use, area, patternAspect), blueprint);
        }
        throw std::invalid_argument("No shape suits level " + std::to_string(blueprint.number));
    }

    void Take(std::vector<ShapeUse>::iterator use, Vec2Int size, Blueprint& blueprint) {
        blueprint.shape = use->shape;
        blueprint.stencil = use->shape->Draw(size);
        std::rotate(use, use + 1, _shapes.end());
    }

    /// Colour goes first to the pictures that have had least of it.
    bool IsColorDue(const Blueprint& blueprint) const {
        const int owed = blueprint.number - _colored * kColoredEvery;
        const ShapeUse& use = _shapes.back();
        if (use.shape->isPattern) return owed >= kColoredEvery + 1;
        return owed >= std::min(1 + use.timesColored, kColoredEvery + 1);
    }

    void Color(Blueprint& blueprint) {
        blueprint.scheme = _recipes.schemes[_colored++ % _recipes.schemes.size()];
        ++_shapes.back().timesColored;
    }

    void ChooseMechanics(Blueprint& blueprint) {
        if (_known.empty()) return;
        // A new mechanic is practised alone before it meets the others.
        const int age = blueprint.number - _newestSince;
        if (age <= kPracticeLevels) {
            if (age != 2) blueprint.mechanics = {_newest};
            return;
        }
        if (_series.oneMechanicUpTo) return ChooseOneMechanic(*_series.oneMechanicUpTo, blueprint);
        if (!_random.Chance(kMechanicsShare)) return;
        const int most = std::min<int>(static_cast<int>(blueprint.difficulty), _known.size());
        for (int left = _random.Range(1, most + 1); left > 0; --left) {
            const int unused = static_cast<int>(_known.size() - blueprint.mechanics.size());
            const auto mechanic = _known.begin() + _random.Range(0, std::min(unused, 3));
            blueprint.mechanics.push_back(*mechanic);
            std::rotate(mechanic, mechanic + 1, _known.end());
        }
    }

    void ChooseOneMechanic(levels::LevelDifficulty upTo, Blueprint& blueprint) {
        if (blueprint.difficulty > upTo || !_random.Chance(kMechanicsShare)) return;
        // The one that has waited longest, so that they come round in the order listed.
        blueprint.mechanics = {_known.front()};
        std::rotate(_known.begin(), _known.begin() + 1, _known.end());
    }

    const Recipes& _recipes;
    const Series& _series;
    Random _random;
    /// Both are ordered by their last use, the latest at the back.
    std::vector<ShapeUse> _shapes;
    std::vector<ArrowMechanic> _known;
    ArrowMechanic _newest{};
    int _newestSince = 0;
    int _colored = 0;
};

}  // namespace

std::vector<Blueprint> PlanSeries(const Recipes& recipes, const Series& series) {
    Planner planner(recipes, series);
    std::vector<Blueprint> blueprints;
    for (int number = 1; number <= series.count; ++number) blueprints.push_back(planner.Plan(number));
    return blueprints;
}

}  // namespace veltrix::level_generator
