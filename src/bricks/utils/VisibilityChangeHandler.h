#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko::Utilities {

class IVisibilityChangeHandler {
 public:
  virtual ~IVisibilityChangeHandler() = default;
  virtual void HandleVisibilityChanged(bool isVisible) = 0;
};

// Says when a mesh, usually one below its node, leaves the view of every camera or comes back.
class VisibilityChangeHandler : public Component, public IVisibilityChangeHandler {
 public:
  Ref<Node> visibleMesh;                       // has the renderer
  Event<Ref<Node>, bool> onVisibilityChanged;  // with this component's node

  // As last reported: true until the mesh first leaves.
  bool IsVisible() const { return isVisible; }
  // This moment, of any renderer at or below the mesh.
  bool IsRendererVisible() const;
  void HandleVisibilityChanged(bool visible) override;

 protected:
  void OnCreate() override;

 private:
  bool isVisible = true;
};

// Passes on what the renderer on its node reports. VisibilityChangeHandler adds it.
class VisibilityChanger : public Component {
 public:
  void SetTarget(Ref<IVisibilityChangeHandler> value) { target = value; }

 protected:
  void OnCreate() override;

 private:
  void Forward(bool visible);

  Ref<IVisibilityChangeHandler> target;
};

}  // namespace KanvoVesko::Utilities
