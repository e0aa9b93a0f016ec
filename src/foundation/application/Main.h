#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "foundation/singletons/Singleton.h"

namespace Kovra {

class BaseScene;
class CameraManager;
class CutSceneManager;
class GamePlayScene;
class LocalizeManager;
class MenuScene;
class MissionDataManager;
class MissionFactory;
class PermanentSceneObjectManager;
class RenderTexturePool;
class SceneLoader;
class UnlockFeatureDataManager;
class UnlockIllustDataManager;
struct GameOptionData;
struct UserData;

/// The application root. It builds the process-wide services in a fixed order, owns them and the
/// two persistent records, and knows which scene is current.
class Main : public Singleton<Main> {
public:
    static constexpr const char* GameOptionDataFileName = "GameOptionData";
    static constexpr const char* UserDataFileName = "KovraTrialData";
    /// The fixed frame rate of linked play.
    static constexpr int FPS = 30;

    /// The host calls this once, after the opening scene has woken and before it starts.
    static void Init();
    /// For tools without scenes: only the crypter, the storage and the random provider.
    static void InitNonGUI();
    /// The first steps of `Init`, which the host may take early to read the load-scene table.
    static void InitStorage();
    /// Releases all that `Init` made, so that it can run again. The scenes must be gone already.
    static void Shutdown();
    static bool IsInit() { return _isInit; }

    Main();
    ~Main();

    void Initialize(bool runtimeInialize);
    void CreateRenderTexture(int width, int height);
    static void LoadTemplate(std::string_view path);

    /// The loads throw for a file that can't be read, and otherwise overwrite the record in place.
    void LoadUserData();
    void SaveUserData() const;
    /// Saves `record` in place of the one in memory, which stays as it is.
    void SaveUserData(const Kovra::UserData& record) const;
    void LoadGameOptionData();
    void SaveGameOptionData() const;

    /// The current scene when it is of that kind, else null.
    Ref<GamePlayScene> CurrentGamePlayScene() const;
    Ref<MenuScene> CurrentMenuScene() const;
    /// Forgets all that belongs to the scene being left.
    void ClearLocalInstances();

    Ref<BaseScene> CurrentScene;
    Ref<CutSceneManager> CurrentCutSceneManager;
    /// The areas whose opening has played since the program started; it plays once a run.
    std::set<std::string> PlayedAreaOpenings;
    /// The music and sound volumes, from 0 to 1, that an option window last switched off this run;
    /// 0 while there is none to bring back. Each screen has a window of its own.
    float BGMVolumeSwitchedOff = 0;
    float SEVolumeSwitchedOff = 0;

    // None of these is null once `Init` has run.
    std::unique_ptr<Kovra::RenderTexturePool> RenderTexturePool;
    std::unique_ptr<Kovra::UserData> UserData;
    std::unique_ptr<Kovra::GameOptionData> GameOptionData;
    std::unique_ptr<Kovra::MissionDataManager> MissionDataManager;
    std::unique_ptr<Kovra::UnlockFeatureDataManager> UnlockFeatureDataManager;
    std::unique_ptr<UnlockIllustDataManager> UnloclIllustDataManager;
    std::unique_ptr<Kovra::MissionFactory> MissionFactory;
    std::unique_ptr<Kovra::LocalizeManager> LocalizeManager;
    std::unique_ptr<Kovra::CameraManager> CameraManager;
    std::unique_ptr<Kovra::SceneLoader> SceneLoader;

private:
    static void Launch(bool runtimeInialize);
    void OpenRecords();
    void LoadTables();

    static inline bool _isInit = false;

    std::unique_ptr<PermanentSceneObjectManager> _permanentSceneObjectManager;
    bool _canSaveUserData = true;
    bool _canSaveGameOptionData = true;
};

}  // namespace Kovra
