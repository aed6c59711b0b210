/*
 * Runs the start-up of an optional feature as a fixed sequence whose steps the derived class fills
 * in. Init creates the controller, then the facade, with a hook after each; callers reach the
 * results through the accessors, whether or not the feature is configured.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/base/TypeKey.h"

namespace veltrix::game_services {

/// Starts an optional feature, once. Without a configuration it keeps the facade that it was given: the dummy twin.
template <class TController, class TConfig, class TFacade, class TDependencies>
class FeatureWrapperBase {
public:
    FeatureWrapperBase(std::optional<TConfig> config, std::shared_ptr<TFacade> facade)
        : _featureConfig(std::move(config)), _facade(std::move(facade)) {}
    virtual ~FeatureWrapperBase() = default;

    static std::string LogTag() { return TypeKey::Of<TController>().Name(); }
    const std::optional<TConfig>& FeatureConfig() const { return _featureConfig; }
    // Null until Init has run with a configuration.
    TController* Controller() const { return _controller.get(); }
    TFacade* Facade() const { return _facade.get(); }

    void Init(const TDependencies& dependencies) {
        if (_isInited) return;
        if (_featureConfig) {
            _controller = CreateController(dependencies);
            // The controller is stored already, so this hook can use it, while Facade() still
            // returns the one from the constructor.
            OnInitStart(dependencies);
            _facade = CreateFacade(dependencies);
            OnInitFinish(dependencies);
        }
        // Set last: if a step throws, the next Init runs the whole sequence again.
        _isInited = true;
    }

protected:
    virtual std::shared_ptr<TController> CreateController(const TDependencies& dependencies) = 0;
    virtual void OnInitStart(const TDependencies& dependencies) = 0;
    virtual std::shared_ptr<TFacade> CreateFacade(const TDependencies& dependencies) = 0;
    virtual void OnInitFinish(const TDependencies& dependencies) = 0;

private:
    std::optional<TConfig> _featureConfig;
    std::shared_ptr<TController> _controller;
    std::shared_ptr<TFacade> _facade;
    bool _isInited = false;
};

}  // namespace veltrix::game_services
