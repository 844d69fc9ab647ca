#pragma once

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/math/Curves.h"
#include "engine/render/DrawList.h"

namespace Engine {

class Camera;
class RendererGroup;

// Anything that cameras draw, on its node's layer, while it is enabled. A subclass that overrides one of the hooks
// calls this class's too.
class Renderer : public Component {
 public:
  static constexpr int Order = EngineOrder;

  MaterialPtr material;      // shared with others
  PropertyBlock properties;  // this renderer's own values, over the material's
  int sortingOrder = 0;      // among blended things, higher is later
  bool castsShadows = true;  // only opaque meshes do

  // The first call replaces `material` by a copy, which is then this renderer's to change.
  const MaterialPtr& OwnMaterial();

  virtual Bounds WorldBounds() const = 0;

  // Whether it is enabled and inside the view of a camera that draws its layer. Needs no picture.
  bool IsVisible() const;
  // Raised late in a step in which that has changed. It starts as not visible, so never "false" before "true"; and
  // never because of an unload or a destruction.
  Event<bool>& OnVisibilityChanged();

  // Runs only when a picture is drawn, perhaps several times or never: it must not change the simulation.
  virtual void Submit(DrawList& list) = 0;
  virtual bool IsDrawnBy(const Camera& camera) const;
  const MaterialPtr& DrawnWith() const { return material ? material : DefaultMaterial(); }
  // The nearest group at or above this node, which then draws it in place of the cameras.
  Ref<RendererGroup> Group() const;

 protected:
  // What is drawn with when `material` is unset.
  virtual const MaterialPtr& DefaultMaterial() const { return Material::Unlit(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

 private:
  friend struct RendererRegistry;

  // Each camera with its view, worked out once for many renderers.
  using Views = std::vector<std::pair<const Camera*, Frustum>>;
  static Views CurrentViews();
  bool IsVisibleIn(const Views& views) const;

  std::weak_ptr<Material> ownMaterial;
  mutable Ref<RendererGroup> group;
  mutable int groupsSeen = -1;  // the count of changes to groups when `group` was looked up
  Event<bool> visibilityChanged;
  bool watched = false, wasVisible = false;
};

// A component that builds things later to show them, such as a list that hands out bricks, names them here. Its
// scene's first picture then prepares to draw them too: as its cameras would, and in its canvas if it is in one.
class IShowsLater {
 public:
  virtual ~IShowsLater() = default;
  virtual std::vector<Template<Node>> ShownLater() const = 0;
};

// A renderer that draws the renderers at and below its node itself, with DrawList::AddRenderer: a canvas. All that
// it submits is drawn in that order, as one blended thing at its sorting order. A group is never a member of another.
class RendererGroup : public Renderer {
 public:
  // An overlay is drawn after every camera, by sorting order, with world x and y as the screen's pixels.
  virtual bool IsOverlay() const = 0;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

class MeshRenderer : public Renderer {
 public:
  MeshPtr mesh;

  // "_Color" for this renderer alone; it multiplies the mesh's own colours.
  Color GetColor() const;
  void SetColor(Color color) { properties.SetColor(Material::ColorId(), color); }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 protected:
  const MaterialPtr& DefaultMaterial() const override { return Material::Plastic(); }
};

// A sprite in its node's xy plane, read from -z.
class SpriteRenderer : public Renderer {
 public:
  SpritePtr sprite;
  Color color;
  bool flipX = false, flipY = false;
  // In place of the sprite's own. The sprite's borders do not stretch. With a size and no sprite it is a plain panel.
  std::optional<Vec2> size;

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  Rect LocalRect() const;
};

// A ribbon through points. Its texture runs along it in u.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> points;
  bool worldSpace = true;
  bool loop = false;
  float width = 0.1f;
  AnimationCurve widthCurve = AnimationCurve::Constant(1);  // times `width`, over 0..1 of the length
  Gradient colors;
  bool roundCaps = false;
  std::optional<Vec3> facing;  // the ribbon's normal in world space; none turns it to the camera
  float textureLength = 0;     // the texture repeats after this distance; 0 stretches it over the line

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  std::vector<Vec3> WorldPoints() const;
};

}  // namespace Engine
