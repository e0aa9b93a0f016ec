#pragma once

namespace Kovra {

struct BaseResultData;
struct MultiPlayResultData;

/// The record that the result screen shows. Each throws on a screen of another mode.
namespace CurrentResult {

/// Of the single or the versus result scene.
const BaseResultData& OfMenu();
const MultiPlayResultData& OfVersus();
/// Of the result inside the endless play scene, once it has reached its counters.
const BaseResultData& OfEndless();

}  // namespace CurrentResult
}  // namespace Kovra
