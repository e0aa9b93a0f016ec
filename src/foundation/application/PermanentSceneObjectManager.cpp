/*
 * Fills a map with the objects that outlast scene loads. The constructor walks the table from top
 * to bottom, instantiates each template and registers the result under its ID. A template that
 * cannot be loaded costs a warning and leaves a null entry, so the remaining objects are still
 * made.
 */
#include "foundation/application/PermanentSceneObjectManager.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/services/Resources.h"

namespace Kovra {
namespace {

/// IDs and templates, in the order in which the objects wake.
constexpr std::pair<const char*, const char*> PermanentObjects[] = {
    {"TransitionManager", "Scene/Common/Transition/TransitionManager"},
    {"InputManager", "Scene/Common/InputManager"},
    {"SoundManager", "Scene/Common/SoundManager"},
    {"FixFrameChecker", "Scene/Common/FixFrameChecker"},
    {"TheadDispacher", "Scene/Common/TheadDispacther"},
    {"HeaderFooterManager", "Scene/Common/HeaderFooterManager"},
    {"Resourcemanager", "Scene/Common/ResourceManager"},
    {"BackGroundContent", "Scene/Common/DisplayArea/BackGroundContent"},
    {"BannerADSManager", "Scene/Common/ADS/BannerADSManager"},
    {"RequestReview", "Scene/Common/RequestReview"},
    {"GameFieldSizeManager", "Scene/Common/GameFieldSizeManager"},
};

}  // namespace

PermanentSceneObjectManager::PermanentSceneObjectManager() {
    for (const auto& [id, path] : PermanentObjects) AddObject(id, LoadPermanentTemplate(path));
}

Ref<SceneObject> PermanentSceneObjectManager::LoadPermanentTemplate(std::string_view path) {
    if (const auto source = Resources::TryLoad<Template>(path)) return Instantiate(source);
    Log::Warning("Main::Don't Load {}", path);
    return nullptr;
}

void PermanentSceneObjectManager::AddObject(const std::string& id, SceneObject* object) {
    // An ID already in use gets its entry replaced. Null is stored too, but only a real object can
    // be marked to survive loads.
    _objects[id] = object;
    if (object) KeepAcrossLoads(*object);
}

Ref<SceneObject> PermanentSceneObjectManager::GetObject(const std::string& id) const {
    const auto found = _objects.find(id);
    // Only an ID without an entry throws. One whose template failed to load has an entry, so
    // callers get null for it.
    if (found == _objects.end()) throw Error("There is no permanent object \"{}\"", id);
    return found->second;
}

}  // namespace Kovra
