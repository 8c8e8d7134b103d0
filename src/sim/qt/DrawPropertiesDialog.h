#pragma once
// Dialog 117 "Properties" of drawing objects: the fill style, the three
// gradient colours and the shape's brush and pen. It only shows and collects
// the values; what OK changes is decided in sim/DrawProperties.h. Groups an
// object does not have are left out.

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "sim/DrawProperties.h"

class QButtonGroup;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace nuvel {

class CDrawPropertiesDialog : public QDialog {
  Q_OBJECT
 public:
  CDrawPropertiesDialog(const CDrawProperties& shown, unsigned groups, QWidget* parent = nullptr);

  // The values as the controls show them now.
  CDrawProperties Values() const;

  // Opens the colour dialog for a swatch; tests answer it themselves.
  std::function<std::optional<COLORREF>(COLORREF initial)> m_fnChooseColor;

  QButtonGroup* FillStyles() const { return m_pFillStyles; }
  QPushButton* Swatch(int index) const { return m_swatches[static_cast<size_t>(index)]; }
  QComboBox* BrushStyle() const { return m_pBrushStyle; }
  QComboBox* BrushColor() const { return m_pBrushColor; }
  QComboBox* PenStyle() const { return m_pPenStyle; }
  QComboBox* PenColor() const { return m_pPenColor; }
  QSpinBox* PenWidth() const { return m_pPenWidth; }

 private:
  void ChooseSwatch(int index);
  void ShowSwatch(int index);

  CDrawProperties m_values;
  QButtonGroup* m_pFillStyles = nullptr;
  std::array<QPushButton*, 3> m_swatches{};
  QComboBox* m_pBrushStyle = nullptr;
  QComboBox* m_pBrushColor = nullptr;
  QComboBox* m_pPenStyle = nullptr;
  QComboBox* m_pPenColor = nullptr;
  QSpinBox* m_pPenWidth = nullptr;
};

}  // namespace nuvel
