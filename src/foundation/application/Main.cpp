#include "foundation/application/Main.h"

#include <charconv>

#include "actors/scripting/Lua.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "engine/services/Resources.h"
#include "engine/services/Settings.h"
#include "foundation/application/AppDefine.h"
#include "foundation/application/FixFrameChecker.h"
#include "foundation/application/LocalizeManager.h"
#include "foundation/application/PermanentSceneObjectManager.h"
#include "foundation/cameras/CameraManager.h"
#include "foundation/random/MersenneTwisterRandom.h"
#include "foundation/random/RandomProvider.h"
#include "foundation/records/GameOptionData.h"
#include "foundation/records/UserData.h"
#include "foundation/resources/RenderTexturePool.h"
#include "foundation/scenes/GamePlayScene.h"
#include "foundation/scenes/MenuScene.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/storage/AesCrypter.h"
#include "foundation/storage/LocalStorage.h"
#include "foundation/tables/EndlessTables.h"
#include "foundation/tables/LoadSceneDataManager.h"
#include "foundation/tables/MissionTables.h"
#include "foundation/time/LifeManager.h"
#include "foundation/time/WallClock.h"
#include "menus/adverts/ADSManager.h"
#include "menus/adverts/BannerNetAdsManager.h"
#include "menus/missions/MissionDataManager.h"
#include "menus/missions/MissionFactory.h"

namespace Kovra {
namespace {

constexpr int InnerResolutionWidth = 756;
constexpr int InnerResolutionHeight = 1344;

/// The time of day as the decimal number HHmmssfff.
std::uint64_t SeedFromClock() {
    const LocalDateTime now = WallClock::Now();
    return std::stoul(WallClock::Format(now, "%H%M%S")) * 1000 +
           now.time_since_epoch().count() % 1000;
}

std::uint64_t ChooseSeed() {
    const std::optional<std::string> setting = Settings::Find("RandomSeed");
    if (!setting) return SeedFromClock();

    std::uint64_t seed = 0;
    const char* end = setting->data() + setting->size();
    const auto [stop, error] = std::from_chars(setting->data(), end, seed);
    if (error != std::errc() || stop != end) {
        throw Settings::Refusal("RandomSeed",
                                fmt::format("must be a whole number, not {:?}", *setting));
    }
    return seed;
}

/// Before any record is read, so that codes which don't fit the content don't have the saves set
/// aside as damaged.
void CheckCodes(const AesCrypter& crypter) {
    const char* path = LoadSceneDataManager::SettingFilePath;
    const std::string encrypted = Resources::ReadBytes(path);
    try {
        crypter.CryptProcess(encrypted, true);
    } catch (const Error&) {
        throw Error(
            "{} can't be decrypted with the settings KeyCode and SaltCode: they must be those "
            "that the content was packed with",
            path);
    }
}

/// Reads the record, with its values held within their ranges, which some records set by `bounds`.
template <class T, class... Bounds>
T LoadRecord(const char* fileName, Bounds... bounds) {
    T record = LocalStorage::LoadPermanent<T>(fileName);
    for (const std::string& note : record.HoldInRange(bounds...)) {
        Log::Warning("{}: {}", fileName, note);
    }
    return record;
}

/// Reads the record, or writes its defaults on a first run. A damaged file is moved out of the way
/// first. Returns false when the file must not be saved over: it can't be read at all, such as a
/// pipe, a file that the player may not read or one in a folder that can't be searched, or it
/// could not be moved.
template <class T, class... Bounds>
bool OpenRecord(const char* fileName, T& record, Bounds... bounds) {
    try {
        // Within, since a folder that can't be searched hides whether there is a record.
        if (LocalStorage::Exist(fileName)) {
            record = LoadRecord<T>(fileName, bounds...);
            return true;
        }
    } catch (const Files::Unreadable& failure) {
        Log::Error("{} is left as it is, and won't be saved over: {}", fileName, failure.what());
        return false;
    } catch (const std::exception& failure) {
        Log::Warning("{} can't be read, so defaults are used: {}", fileName, failure.what());
        try {
            Log::Warning("The old file is kept as {}", LocalStorage::SetAside(fileName).string());
        } catch (const std::exception& failure) {
            Log::Warning("The old file stays, and won't be saved over: {}", failure.what());
            return false;
        }
    }
    LocalStorage::Save(fileName, record);
    return true;
}

/// Seconds from one life to the next, which with the present bound the save record's next life.
/// Until the title asks the time sources, the device's clock is all that tells the time. Read
/// ahead of the record, so that a table that can't be read never has it set aside as damaged.
float WaitForALife() {
    return LifeManager::SettingsIn(StandAloneDataManager()).wait_time;
}

template <class T>
void SaveRecord(const char* fileName, const T& record, bool canSave) {
    if (canSave) {
        LocalStorage::Save(fileName, record);
    } else {
        Log::Error("{} was not saved: an unreadable file of that name is in the way", fileName);
    }
}

}  // namespace

Main::Main() = default;
Main::~Main() = default;

void Main::Init() {
    Launch(true);
}

void Main::InitNonGUI() {
    Launch(false);
}

void Main::Launch(bool runtimeInialize) {
    SetInstance(std::make_unique<Main>());
    Instance()->Initialize(runtimeInialize);
    _isInit = true;
}

void Main::InitStorage() {
    AesCrypter::SetInstance(
        std::make_unique<AesCrypter>(Settings::Text("KeyCode"), Settings::Text("SaltCode")));
    CheckCodes(*AesCrypter::Instance());
    LocalStorage::SetInstance(std::make_unique<LocalStorage>());
}

void Main::Shutdown() {
    _isInit = false;
    ReleaseInstance();
    BannerNetAdsManager::ReleaseInstance();
    ADSManager::ReleaseInstance();
    RandomProvider::ReleaseInstance();
    LocalStorage::ReleaseInstance();
    AesCrypter::ReleaseInstance();
}

void Main::Initialize(bool runtimeInialize) {
    InitStorage();
    RandomProvider::SetInstance(std::make_unique<RandomProvider>());
    if (!runtimeInialize) return;

    RenderTexturePool = std::make_unique<Kovra::RenderTexturePool>();
    CreateRenderTexture(InnerResolutionWidth, InnerResolutionHeight);
    RandomProvider::Instance()->CreateLocalRandom(GeneratorOf<MersenneTwisterRandom>, ChooseSeed());
    ADSManager::SetInstance(std::make_unique<ADSManager>());
    BannerNetAdsManager::SetInstance(std::make_unique<BannerNetAdsManager>());
    Lua::SetFileNameHook(&Lua::PathHook);
    OpenRecords();
    LoadTables();
    CameraManager = std::make_unique<Kovra::CameraManager>();
    _permanentSceneObjectManager = std::make_unique<PermanentSceneObjectManager>();
    if (const auto limiter = FixFrameChecker::Instance()) limiter->SetFixFrame(-1);
    // Last, as it listens to the transition manager, one of the permanent objects.
    SceneLoader = std::make_unique<Kovra::SceneLoader>();
}

void Main::OpenRecords() {
    UserData = std::make_unique<Kovra::UserData>(Kovra::UserData::CreateDefaultUserData());
    _canSaveUserData =
        OpenRecord(UserDataFileName, *UserData, LocalTimeSource::Read(), WaitForALife());
    GameOptionData = std::make_unique<Kovra::GameOptionData>();
    _canSaveGameOptionData = OpenRecord(GameOptionDataFileName, *GameOptionData);
}

void Main::LoadTables() {
    MissionDataManager = std::make_unique<Kovra::MissionDataManager>();
    UnlockFeatureDataManager = std::make_unique<Kovra::UnlockFeatureDataManager>();
    UnloclIllustDataManager = std::make_unique<UnlockIllustDataManager>();
    MissionFactory = std::make_unique<Kovra::MissionFactory>();
    LocalizeManager = std::make_unique<Kovra::LocalizeManager>(LocalizeType::JAPAN);
}

void Main::CreateRenderTexture(int width, int height) {
    using enum AppDefine::RenderTextureType;
    struct Target {
        AppDefine::RenderTextureType Type;
        int Divisor;
        int DepthBits;
    };
    constexpr Target Targets[] = {
        {MainColor, 1, 0},     {MainDepth, 1, 24},   {WorkDepth0, 1, 24}, {WorkDepth1, 4, 24},
        {MetaballColor, 4, 0}, {MetaballSeed, 4, 0}, {WorkColor0, 1, 0},  {WorkColor1, 1, 0},
    };
    for (const auto& [type, divisor, depthBits] : Targets) {
        const auto format = depthBits > 0 ? RenderTextureFormat::Depth : RenderTextureFormat::Color;
        RenderTexturePool->Create2D(EnumName(type), width / divisor, height / divisor, depthBits,
                                    format);
    }
}

void Main::LoadTemplate(std::string_view path) {
    PermanentSceneObjectManager::LoadPermanentTemplate(path);
}

void Main::LoadUserData() {
    *UserData =
        LoadRecord<Kovra::UserData>(UserDataFileName, LocalTimeSource::Read(), WaitForALife());
}

void Main::SaveUserData() const {
    SaveUserData(*UserData);
}

void Main::SaveUserData(const Kovra::UserData& record) const {
    SaveRecord(UserDataFileName, record, _canSaveUserData);
}

void Main::LoadGameOptionData() {
    *GameOptionData = LoadRecord<Kovra::GameOptionData>(GameOptionDataFileName);
}

void Main::SaveGameOptionData() const {
    SaveRecord(GameOptionDataFileName, *GameOptionData, _canSaveGameOptionData);
}

Ref<GamePlayScene> Main::CurrentGamePlayScene() const {
    return CurrentScene ? CurrentScene->AsGamePlayScene() : nullptr;
}

Ref<MenuScene> Main::CurrentMenuScene() const {
    return CurrentScene.As<MenuScene>();
}

void Main::ClearLocalInstances() {
    CurrentScene = nullptr;
    CurrentCutSceneManager = nullptr;
    CameraManager->ClearCaemraItem();
}

}  // namespace Kovra
