#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"
#include "game/ui/form.h"
#include "game/world/world_system.h"

namespace tarsk {

// Shows one step of the tutorial: a panel, or a highlight on a control beside this overlay.
// Closing it finishes the step.
class FormGuideView : public Form {
 public:
  void DeclareFields(Fields& f) override;

  // Both take the request that opened the view: [guideView, step].
  void InitArgs(const EventArgs& args) { InitViewShow(args); }
  void InitViewShow(const EventArgs& args) { StartGuiding(args.Get<GuideType>(1)); }

  Handle<SceneObject> normalForm;
  Handle<SceneObject> touchGuideNode;
  Handle<Text> titleText;
  Handle<Text> instruction;
  Handle<Image> instructImage;
  Handle<Button> touchGuideBtn;
  Handle<Button> touchConfirm;
  Handle<SceneObject> fingerObj;
  Handle<SceneObject> maskObj;
  Handle<SceneObject> imagePlace;
  // Nothing reads this.
  unsigned _timerId = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void StartGuiding(GuideType step);
  void ShowPanel();
  void ShowHighlight();
  SceneObject* FindTouchTarget() const;
  void ClearStep();
  void FinishStep();
  // Whether the press on that button began once the card had been up long enough to be read.
  bool TakesPressOn(const Handle<Button>& pressed) const;
  void TouchGuiding();
  void ConfirmAndContinue();

  std::optional<GuideCongfig> _nowGuideConfig;
  Handle<SceneObject> picture_;
  Handle<Tween> fingerTween;
  // Whether the panel was confirmed, and the real seconds since.
  bool timeCountFlag = false;
  float timeCount = 0;
  // The unscaled time at which the step shown was drawn.
  double shownAt_ = 0;
};

// Opens the overlay for each requested step. A step that stops the game stops it at once, and its
// card comes with the next pass, which moves nothing: what the pass of the request moved reaches
// the bodies at the start of that one, before the card is first drawn.
class PlayerGuideSystem : public WorldSystem {
 public:
  explicit PlayerGuideSystem(Contexts& contexts);

  void Execute() override;

 private:
  static void Open(GuideType step);

  EntityCollector requests_;
  std::vector<GuideType> due_;
};

}  // namespace tarsk
