#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/scenes/ScenePacket.h"
#include "foundation/transitions/ITransitionListener.h"
#include "foundation/transitions/TransitionType.h"

namespace Kovra {

class BaseScene;
class LoadSceneDataManager;

/// Changes the set of loaded scenes, one request at a time, and keeps the packet that scenes hand
/// on. Whatever goes wrong in a load is logged, and the loader ends up idle again.
class SceneLoader : public ITransitionMainProcess, public ITransitionListener {
public:
    enum class LoadStateType { Start, Load, Initialize, Finish };

    /// The permanent objects must exist.
    SceneLoader();
    ~SceneLoader() override;

    LoadStateType LoadState = LoadStateType::Finish;
    /// What went wrong in a load that failed once the scene before had gone, so that no working
    /// scene is left to show; empty until then. The game can't go on from it.
    std::string FatalFailure;

    void Initialize() {}

    /// Ignored unless the loader is idle. `prevScene`, if given, runs its `Exit` first.
    void LoadScene(SceneType scene, TransitionType transitionType, BaseScene* prevScene);
    static bool IsRunningTransition();
    /// From a request until the new scene is uncovered.
    bool IsBusy() const { return LoadState != LoadStateType::Finish || IsRunningTransition(); }

    /// Throws for a name that is no scene type.
    static SceneType ConvertSceneStringToSceneType(std::string_view name);

    /// The pending packet, or null. It stays until another replaces it.
    const std::shared_ptr<ScenePacket>& GetPrevScenePacket() const { return _packet; }
    void SetPrevScenePacket(std::shared_ptr<ScenePacket> packet) { _packet = std::move(packet); }

    /// `defaultValue` unless the pending packet holds a `T` under the key that isn't null.
    template <class T>
    T GetParameterFromPrevScenePacket(T defaultValue, std::string_view id) const {
        const T* value = _packet ? _packet->Find<T>(id) : nullptr;
        if constexpr (requires { value->get(); }) {
            if (value && *value == nullptr) return defaultValue;
        }
        return value ? *value : defaultValue;
    }

    Routine Run(ExtraData extraData) override;
    void StartTransition() override;
    void StartMainProcess() override {}
    void FinishMainProcess() override {}
    void FinishTransition() override;

private:
    struct SceneSet {
        SceneType MainScene;
        std::vector<SceneType> AddedScenes;
    };

    SceneSet FindSceneSet(SceneType scene) const;
    Routine ChangeScenes(SceneType scene, SceneSet scenes, Ref<BaseScene> prevScene);
    static Routine ExitScene(Ref<BaseScene> scene);
    static Routine WaitForSceneRoot();

    std::shared_ptr<ScenePacket> _packet;
    std::unique_ptr<LoadSceneDataManager> _loadSceneDataManager;
    bool _useTransition = false;
};

}  // namespace Kovra
