#pragma once

#include "ui/framework/tween/QuilTweenContexts.h"

namespace veltrix::engine {
class Graphic;
}

namespace veltrix::ui {

/// Gives each animated graphic or renderer a material of its own, so that those that share it stay as they are.
class QuilTweenRuntimeMaterials final : public IQuilTweenMaterialSource {
public:
    MaterialPtr MaterialFor(const QuilTweenTrack& lane) override;
    /// The copy is made once, and serves later builds.
    MaterialPtr GraphicMaterial(Graphic* graphic);
    /// The renderer's own copy at the lane's slot; these are neither recorded nor given back.
    static MaterialPtr RendererMaterial(const QuilTweenTrack& lane);
    /// Gives the graphics that still show their copy the material they had. A copy is freed with its last holder,
    /// so there is nothing to destroy by hand.
    void Destroy();

private:
    struct Clone {
        Ref<Graphic> graphic;
        MaterialPtr original;
        MaterialPtr instance;
    };

    std::vector<Clone> _clones;
};

/// Poses animators. A clip is sampled straight onto the nodes here, so there is no graph of outputs to build and tear
/// down: from its first pose until its release an animator stands still, so that only the clip drives it.
class QuilTweenRuntimeClips final : public Object, public IQuilTweenClipSampler {
public:
    void Pose(ClipPlayer* animator, const Clip* clip, float time) override;
    void Release(ClipPlayer* animator) override;
    void ReleaseAll();

private:
    struct Bound {
        Ref<ClipPlayer> animator;
        bool wasEnabled;
    };

    std::vector<Bound>::iterator Find(const ClipPlayer* animator);

    std::vector<Bound> _bound;
};

}  // namespace veltrix::ui
