/*
 * Loads the listed resources, bar one, and checks the animators in those that are scenes or
 * templates. ReadObjects turns a path into objects, and the test calls Validate on each Animator
 * found in them. An Error becomes a failure that names the path and the loop goes on, so one run
 * reports every file that throws one.
 */
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/ObjectReader.h"
#include "engine/services/Resources.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

/// The sleeping objects of a scene or a template; none for any other resource.
std::vector<std::unique_ptr<SceneObject>> ReadObjects(const std::string& path) {
    std::vector<std::unique_ptr<SceneObject>> objects;
    // A name such as "Scene/Test/Animated" has no extension, so the resolved file is asked for it.
    if (Resources::FilePath(path).extension() != ".json") return objects;
    const std::shared_ptr<const Json> json = Resources::ReadJson(path);
    if (json->contains("objects")) return ObjectReader::ReadScene(path, *json);
    if (json->contains("components") || json->contains("children")) {
        objects.push_back(ObjectReader::ReadTemplate(path, *json));
    }
    return objects;
}

using ContentTest = EngineTest;

TEST_F(ContentTest, EverySceneAndTemplateLoadsAndEveryAnimationFindsItsFields) {
    int animatorCount = 0;
    for (const std::string& path : Resources::List("")) {
        // Its events call a component that the animator tests add.
        if (path == "Scene/Test/Animated") continue;
        try {
            for (const auto& object : ReadObjects(path)) {
                for (const Ref<Animator>& animator :
                     object->GetComponentsInChildren<Animator>(true)) {
                    animator->Validate();
                    ++animatorCount;
                }
            }
        } catch (const Error& error) {
            ADD_FAILURE() << path << ": " << error.what();
        }
    }
    // An empty list would pass the loop unchecked, so at least one animator must turn up.
    EXPECT_GT(animatorCount, 0);
}

}  // namespace
}  // namespace Kovra
