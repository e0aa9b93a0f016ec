#pragma once

/// The engine's commonly named types, for headers that only point at them.
namespace Kovra::Engine {

class Animator;
class AudioClip;
class AudioSource;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Component;
class Dropdown;
class Fields;
class Image;
class InputField;
class LineRenderer;
class Material;
class ParticleSystem;
class RawImage;
class RectTransform;
class RenderTexture;
class SceneObject;
class Slider;
class Sprite;
class SpriteRenderer;
class Template;
class Text;
class Texture;
class Toggle;

}  // namespace Kovra::Engine

namespace Kovra {
using namespace Engine;
}
