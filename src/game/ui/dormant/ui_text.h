#pragma once

#include <functional>

#include "engine/canvas/pointer_handler.h"
#include "engine/canvas/text.h"
#include "game/world/fwd.h"

namespace tarsk {

ENGINE_ENUM(MatchType, none, gap, href, icon, line);

// A text whose link tags (see LinkTag) are coloured, underlined and clickable.
class UIText : public Text, public PointerHandler {
 public:
  struct BoxInfo {
    std::string methodName;
    // Its vertices: there are four for each character that leaves ink.
    size_t startIndex = 0;
    size_t endIndex = 0;
    std::string arg;
    Color color;
    // One for each line that it lies on.
    std::vector<Box> boxes;
  };
  struct HrefInfo : BoxInfo {
    std::string content;
  };

  enum class LineType { straight, wavy };
  // An underline is a row of stretched underscores that overlap a little.
  struct LineInfo {
    float m_LineOffset = 0;
    float m_LineHeight = 4;
    float m_SingleLineLength = 20;
    float m_BrokenLineRario = 1;
    float m_SingleLineRatio = 1.2f;
    float m_LineRatio = 0.1f;
    float m_OffsetRatio = 0.1f;
    LineType m_LineType = LineType::straight;
  };

  // Shared by all of them; it gets "methodName_arg_content".
  static std::function<void(const std::string&)>& OnClickAction();

  void DeclareFields(Fields& f) override;
  void CheckFields(const DataNode& node) override;
  void SetText(std::string_view text) override;
  void Paint(const Painter& painter) override;
  float preferredWidth() override;
  float preferredHeight() override;
  void OnPointerClick(const PointerEvent& pointer) override;

  bool isHaveHref() const { return !m_HrefInfos.empty(); }
  float CharWidth();
  float CharHeight();
  // With their boxes for the present layout.
  const std::vector<HrefInfo>& CalculateBoundBoxInfo();

  float m_HrefLineOffset = 1;
  float m_HrefLineHeight = 4;
  float m_HrefLineLength = 10;
  float m_HrefLineRario = 1;

 private:
  void OnCreate() override;
  void OnEnable() override { style.richText = true; }
  const std::string& shownText() const override { return m_OutputText; }

  void InitInfo();
  std::string GetOutputText();
  Color GetColor(std::string_view name) const;
  void DrawUnderLine(const Painter& painter, const Box& box, const Color& lineColor) const;

  std::string m_OutputText;
  std::vector<HrefInfo> m_HrefInfos;
  LineInfo m_HrefLineInfo;
};

}  // namespace tarsk
