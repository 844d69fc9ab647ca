#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/Prelude.h"

namespace Engine {
class Camera;
}

namespace KanvoVesko {

class CoverFlowView;
class MainMenuSceneryLayer;

enum class TimeOfDay { Day, Night };

class IEnabler {
 public:
  virtual ~IEnabler() = default;
  virtual void Enable() = 0;
  virtual void Disable() = 0;
};

// One season's landscape: its layers, its skies, and what it adds by day and by night.
class AbstractMainMenuBackgroundElements : public Component, public IEnabler {
 public:
  struct SkyColors {
    Color topColorDay, bottomColorDay, topColorNight, bottomColorNight;
  };

  std::vector<Ref<MainMenuSceneryLayer>> layers;
  Ref<Camera> mainCamera;
  SkyColors skyColors;
  std::vector<Ref<Node>> additionalDayTimeElements, additionalNightTimeElements;

  virtual void SetTimeOfDay(TimeOfDay value);
  virtual void SetDayTime();
  virtual void SetNightTime();
  virtual void SetDayTimeAdditionalElements(bool active);
  virtual void SetNightTimeAdditionalElements(bool active);
  virtual void Move(float amount);
  Color TopSkyColor() const;
  Color BottomSkyColor() const;

 protected:
  void SetLayersActive(bool active);

 private:
  void PaintSky() const;

  TimeOfDay timeOfDay = TimeOfDay::Day;
};

class MainMenuBackgroundElementsDefault : public AbstractMainMenuBackgroundElements {
 public:
  void Enable() override { SetLayersActive(true); }
  void Disable() override;
};

// Disabling leaves its extras alone, so they must start inactive.
class MainMenuBackgroundElementsWinter : public AbstractMainMenuBackgroundElements {
 public:
  void Enable() override { SetLayersActive(true); }
  void Disable() override { SetLayersActive(false); }
};

// The landscape behind the covers. It picks the season and the time of day once, as it is created; after that it
// drifts, or follows the finger that drags the covers.
class MainMenuScenery : public Component {
 public:
  std::vector<Ref<Node>> dayTimeSharedElements, nightTimeSharedElements;
  Ref<AudioSource> backgroundLoopAudioSource;
  AudioClip dayTimeBackgroundLoop, nightTimeBackgroundLoop;
  float overallSpeedMultiplier = 1;
  Ref<CoverFlowView> menuView;
  Ref<AbstractMainMenuBackgroundElements> defaultBackground;
  Ref<AbstractMainMenuBackgroundElements> seasonalBackground;  // optional

  void MoveScenery(float amount) { activeBackground->Move(amount); }

 protected:
  void OnCreate() override;
  void OnTick() override;

 private:
  void ChooseBackground(bool wantsSeasonal);
  void SetDayTimeElements(bool active);
  void SetNightTimeElements(bool active);
  void ShowExtras(bool isDay);
  void PlayLoop(const AudioClip& clip);

  Ref<AbstractMainMenuBackgroundElements> activeBackground;
  bool isMenuDragging = false;
};

}  // namespace KanvoVesko
