/*
 * Builds a properties dialog from a copy of CDrawProperties in three group boxes: fill-style radio
 * buttons, three gradient colour swatches, and the brush and pen controls. The groups bitmask only
 * hides boxes, and every control is still built and read. A swatch choice is written into the
 * stored copy at once. Values() starts from that copy and overwrites each field with what the
 * controls show.
 */
#include "sim/qt/DrawPropertiesDialog.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/qt/DialogFit.h"
#include "ui/qt/QtDrawContext.h"
#include "ui/qt/UiText.h"

namespace nuvel {

namespace {

// A 16×12 pixmap filled with one colour serves as the item's icon.
QIcon ColorIcon(COLORREF color) {
  QPixmap pixmap(16, 12);
  pixmap.fill(ToQColor(color));
  return QIcon(pixmap);
}

// Item positions match the stored style numbers, so current is used directly as the index.
QComboBox* NamedList(std::span<const std::string_view> names, int current) {
  auto* box = new QComboBox;
  for (std::string_view name : names) box->addItem(Tr(name));
  box->setCurrentIndex(current);
  return box;
}

// The named colours, and the object's own colour as "Custom" when it is none of them.
QComboBox* ColorList(COLORREF current) {
  auto* box = new QComboBox;
  for (const CNamedColor& c : CanvasColors()) {
    box->addItem(ColorIcon(c.color), Tr(c.name), QVariant::fromValue(static_cast<uint>(c.color)));
  }
  // findData returns the first match, so when two named colours share a value the earlier one is
  // selected. A colour that matches none is appended last as "Custom".
  int index = box->findData(QVariant::fromValue(static_cast<uint>(current)));
  if (index < 0) {
    box->addItem(ColorIcon(current), Tr("Custom"), QVariant::fromValue(static_cast<uint>(current)));
    index = box->count() - 1;
  }
  box->setCurrentIndex(index);
  return box;
}

// 0 is start, 1 is middle, and every other index, including out-of-range ones, is end.
COLORREF* SwatchColor(CDrawProperties& values, int index) {
  switch (index) {
    case 0:
      return &values.start;
    case 1:
      return &values.middle;
    default:
      return &values.end;
  }
}

// The colour comes from the item data rather than its name, so a "Custom" entry returns the
// object's original colour unchanged.
COLORREF ColorOf(const QComboBox* box) {
  return static_cast<COLORREF>(box->currentData().toUInt());
}

}  // namespace

CDrawPropertiesDialog::CDrawPropertiesDialog(const CDrawProperties& shown, unsigned groups,
                                             QWidget* parent)
    : QDialog(parent), m_values(shown) {
  setObjectName(QStringLiteral("DrawPropertiesDialog"));
  setWindowTitle(Tr("Properties"));
  auto* layout = new QVBoxLayout(this);

  auto* fill = new QGroupBox(Tr("Set Fill Style"));
  auto* fillRow = new QHBoxLayout(fill);
  m_pFillStyles = new QButtonGroup(this);
  // Each button id equals its position in FillStyleNames. A shown fillStyle that matches no
  // position leaves no button checked.
  for (size_t i = 0; i < FillStyleNames().size(); ++i) {
    auto* radio = new QRadioButton(Tr(FillStyleNames()[i]));
    m_pFillStyles->addButton(radio, static_cast<int>(i));
    fillRow->addWidget(radio);
    radio->setChecked(static_cast<int>(i) == shown.fillStyle);
  }
  layout->addWidget(fill);
  // A hidden group's controls still hold the shown values, so Values() returns those fields
  // unchanged.
  fill->setVisible((groups & kFillStyleGroup) != 0);

  auto* colors = new QGroupBox(Tr("Set Fill Color"));
  auto* colorRow = new QHBoxLayout(colors);
  // QT_TRANSLATE_NOOP only marks the names for translation, and Tr translates them when the
  // buttons are built.
  static constexpr const char* kSwatchNames[] = {QT_TRANSLATE_NOOP("Nuvel", "Start Color"),
                                                 QT_TRANSLATE_NOOP("Nuvel", "middle color"),
                                                 QT_TRANSLATE_NOOP("Nuvel", "end color")};
  for (int i = 0; i < 3; ++i) {
    auto* column = new QVBoxLayout;
    auto* swatch = new QPushButton;
    swatch->setObjectName(QStringLiteral("swatch%1").arg(i));
    swatch->setFixedSize(48, 24);
    m_swatches[static_cast<size_t>(i)] = swatch;
    // The swatch and its flat label both open the chooser for the same index, which the lambda
    // captures by value.
    connect(swatch, &QPushButton::clicked, this, [this, i] { ChooseSwatch(i); });
    auto* label = new QPushButton(Tr(kSwatchNames[i]));
    label->setFlat(true);
    connect(label, &QPushButton::clicked, this, [this, i] { ChooseSwatch(i); });
    column->addWidget(label);
    column->addWidget(swatch, 0, Qt::AlignHCenter);
    colorRow->addLayout(column);
    // ShowSwatch reads m_swatches[i], so it must follow the store a few lines above.
    ShowSwatch(i);
  }
  layout->addWidget(colors);
  colors->setVisible((groups & kFillColorGroup) != 0);

  auto* canvas = new QGroupBox(Tr("Canvas"));
  auto* form = new QFormLayout(canvas);
  m_pBrushStyle = NamedList(BrushStyleNames(), shown.brushStyle);
  m_pBrushColor = ColorList(shown.brushColor);
  m_pPenStyle = NamedList(PenStyleNames(), shown.penStyle);
  m_pPenColor = ColorList(shown.penColor);
  m_pPenWidth = new QSpinBox;
  // QSpinBox clamps setValue to this range, so a shown width outside it comes back clamped from
  // Values().
  m_pPenWidth->setRange(CDrawProperties::kMinPenWidth, CDrawProperties::kMaxPenWidth);
  m_pPenWidth->setValue(shown.penWidth);
  form->addRow(Tr("brush style"), m_pBrushStyle);
  form->addRow(Tr("brush color"), m_pBrushColor);
  form->addRow(Tr("pen style"), m_pPenStyle);
  form->addRow(Tr("pen color"), m_pPenColor);
  form->addRow(Tr("pen width"), m_pPenWidth);
  layout->addWidget(canvas);
  canvas->setVisible((groups & kCanvasGroup) != 0);

  auto* buttons = new QDialogButtonBox;
  buttons->addButton(Tr("Ok"), QDialogButtonBox::AcceptRole);
  buttons->addButton(Tr("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  FitDialogToContents(*this);
}

void CDrawPropertiesDialog::ShowSwatch(int index) {
  const QColor c = ToQColor(*SwatchColor(m_values, index));
  // The colour's #rrggbb name fills the button through a style sheet, with a black border so light
  // colours stay visible.
  Swatch(index)->setStyleSheet(
      QStringLiteral("background-color: %1; border: 1px solid black;").arg(c.name()));
}

void CDrawPropertiesDialog::ChooseSwatch(int index) {
  COLORREF& color = *SwatchColor(m_values, index);
  std::optional<COLORREF> chosen;
  if (m_fnChooseColor) {
    // When m_fnChooseColor is set it replaces the colour dialog. Its nullopt means no change.
    chosen = m_fnChooseColor(color);
  } else {
    const QColor c = QColorDialog::getColor(ToQColor(color), this);
    // An invalid colour means the dialog was cancelled, so chosen stays empty and the swatch keeps
    // its colour.
    if (c.isValid()) chosen = FromQColor(c);
  }
  if (!chosen) return;
  color = *chosen;
  ShowSwatch(index);
}

CDrawProperties CDrawPropertiesDialog::Values() const {
  // Swatch colours are already in m_values, so they pass through as they are.
  CDrawProperties p = m_values;
  // checkedId is -1 when no radio is checked, and then the stored fill style is kept.
  if (const int id = m_pFillStyles->checkedId(); id >= 0) p.fillStyle = id;
  p.brushStyle = m_pBrushStyle->currentIndex();
  p.brushColor = ColorOf(m_pBrushColor);
  p.penStyle = m_pPenStyle->currentIndex();
  p.penColor = ColorOf(m_pPenColor);
  p.penWidth = m_pPenWidth->value();
  return p;
}

}  // namespace nuvel
