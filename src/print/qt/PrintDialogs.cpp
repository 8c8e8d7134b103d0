/*
 * Qt widgets for three printing dialogs. CPrintDialog shows and edits a CPrintSettings held by
 * reference, passing it with the print library to OpenPrintDialog, PrinterSetupPressed and
 * PageSetupPressed, then rereading it in Refresh. CLabelDialog loads the label fields through
 * DecodeText and returns them through EncodeText and FitStoredText. CPageSizeDialog starts from
 * CurrentPageSize and, on every change, recomputes the standard sizes, the custom minimum and
 * whether OK is enabled from the document. In each dialog, a Refresh or accept step keeps OK tied
 * to the library's validity checks.
 */
#include "print/qt/PrintDialogs.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "base/StoredText.h"
#include "base/StringTable.h"
#include "doc/VynDoc.h"
#include "print/PageSheet.h"
#include "print/PrintStrings.h"
#include "ui/qt/QtFonts.h"

namespace nuvel {

namespace {

// Translates the text in the "Nuvel" context.
QString Tr(const char* text) {
  return QCoreApplication::translate("Nuvel", text);
}

// Looks up a string-table text by number, then translates it.
QString TrId(int id) {
  return Tr(LoadString(id));
}

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

// Whitespace around the number is ignored; empty or non-numeric text returns false.
bool ParseNumber(const QString& text, double& value) {
  bool ok = false;
  value = text.trimmed().toDouble(&ok);
  return ok;
}

}  // namespace

// ---- print dialog ------------------------------------------------------------------

CPrintDialog::CPrintDialog(CPrintSettings& settings, CPrintLibrary* lib, bool preview,
                           QWidget* parent)
    : QDialog(parent), m_settings(settings), m_pLib(lib) {
  setObjectName(QStringLiteral("PrintSetup"));
  setWindowTitle(TrId(preview ? printtext::kPreviewTitle : printtext::kPrintTitle));
  // Runs before any widget reads the settings, so the scaling, mode and names shown are the values
  // after this call.
  OpenPrintDialog(m_settings, m_pLib);

  auto* form = new QFormLayout;
  m_pPrinter = new QLabel;
  m_pPaper = new QLabel;
  m_pPrinter->setTextInteractionFlags(Qt::TextSelectableByMouse);
  form->addRow(Tr("Printer:"), m_pPrinter);
  form->addRow(Tr("Printer Paper Size:"), m_pPaper);

  auto* scale = new QGroupBox(Tr("Scale"));
  m_pFit = new QRadioButton(Tr("Scale to paper size"));
  m_pSeveral = new QRadioButton(Tr("Print on several pages"));
  // The scaling is kept as free text and only parsed when it is taken, so a bad entry is caught at
  // Page Setup or OK.
  m_pScaling = new QLineEdit(QString::number(m_settings.scaling));
  m_pScaling->setObjectName(QStringLiteral("Scaling"));
  auto* scaleLayout = new QGridLayout(scale);
  scaleLayout->addWidget(m_pFit, 0, 0, 1, 2);
  scaleLayout->addWidget(m_pSeveral, 1, 0, 1, 2);
  scaleLayout->addWidget(new QLabel(Tr("Scaling")), 2, 0);
  scaleLayout->addWidget(m_pScaling, 2, 1);
  (m_settings.scaleMode == scalemode::kSeveralPages ? m_pSeveral : m_pFit)->setChecked(true);

  auto* printerSetup = new QPushButton(Tr("Printer Setup"));
  auto* pageSetup = new QPushButton(Tr("Page Setup"));
  auto* title = new QPushButton(Tr("Title"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  m_pOk = buttons->button(QDialogButtonBox::Ok);
  auto* side = new QVBoxLayout;
  side->addWidget(printerSetup);
  side->addWidget(pageSetup);
  side->addWidget(title);
  side->addStretch();

  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addLayout(form);
  left->addWidget(scale);
  top->addLayout(left, 1);
  top->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetMinimumSize);

  connect(buttons, &QDialogButtonBox::accepted, this, &CPrintDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The two radio buttons are exclusive, so checking either one toggles m_pFit; this single
  // connection covers both.
  connect(m_pFit, &QRadioButton::toggled, this, [this] { Refresh(); });
  connect(printerSetup, &QPushButton::clicked, this, [this] {
    // Refresh afterwards so the printer and paper labels show what the setup changed.
    PrinterSetupPressed(m_settings, m_pLib);
    Refresh();
  });
  connect(pageSetup, &QPushButton::clicked, this, [this] {
    // Short-circuit: Page Setup opens only when the scaling parses and is in range; otherwise the
    // scaling box gets the focus with its text selected.
    if (!TakeScaling() || !PageSetupPressed(m_settings, m_pLib)) {
      m_pScaling->setFocus();
      m_pScaling->selectAll();
      return;
    }
    Refresh();
  });
  connect(title, &QPushButton::clicked, this, [this] {
    // m_fnTitle may be empty, in which case the button does nothing.
    if (m_fnTitle) m_fnTitle();
  });
  // The first Refresh sets the mode, the enabled states and the labels before the dialog shows.
  Refresh();
}

// Text that does not parse leaves the settings untouched. A parsed value is stored even when it is
// out of range, and the return is false.
bool CPrintDialog::TakeScaling() {
  double value = 0.0;
  if (!ParseNumber(m_pScaling->text(), value)) return false;
  m_settings.scaling = value;
  return ScalingInRange(value);
}

void CPrintDialog::Refresh() {
  // The radio buttons are the source of the scale mode; Refresh writes it back into the settings
  // each time.
  m_settings.scaleMode = m_pFit->isChecked() ? scalemode::kScaleToPaper : scalemode::kSeveralPages;
  // The scaling applies only when printing on several pages, so it can be edited only then.
  m_pScaling->setEnabled(m_settings.scaleMode == scalemode::kSeveralPages);
  m_pPrinter->setText(Text(m_settings.printerName));
  m_pPaper->setText(Text(m_settings.paperSize));
  m_pOk->setEnabled(PrintDialogOkEnabled(m_settings));
}

void CPrintDialog::accept() {
  // Repeats the rule that enables OK, so an accept with OK disabled does nothing.
  if (!PrintDialogOkEnabled(m_settings)) return;
  // The scaling is checked only here and at Page Setup, not on each keystroke.
  if (!TakeScaling()) {
    m_pScaling->setFocus();
    m_pScaling->selectAll();
    return;
  }
  QDialog::accept();
}

// ---- print label dialog ------------------------------------------------------------------

CLabelDialog::CLabelDialog(const CLabelFields& fields, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SetPrintingParameters"));
  setWindowTitle(Tr("Set printing Parameters"));
  // Shows the stored text decoded. The box's character limit equals the field's byte limit, so
  // non-ASCII text can still be too long in bytes.
  auto text = [](const std::string& value, size_t limit) {
    auto* edit = new QLineEdit(DecodeText(value));
    edit->setMaxLength(static_cast<int>(limit));
    return edit;
  };
  m_pTitle = text(fields.title, labellimits::kTitle);
  m_pSize = text(fields.size, labellimits::kSize);
  m_pNumber = text(fields.number, labellimits::kNumber);
  m_pDrawnBy = text(fields.drawnBy, labellimits::kDrawnBy);
  m_pRevision = new QDoubleSpinBox;
  m_pRevision->setRange(labellimits::kMinRevision, labellimits::kMaxRevision);
  m_pRevision->setDecimals(2);
  m_pRevision->setValue(fields.revision);
  // Splits the stored seconds into a local date and a local time for two separate editors.
  const QDateTime when = QDateTime::fromSecsSinceEpoch(fields.date);
  m_pDate = new QDateEdit(when.date());
  m_pDate->setCalendarPopup(true);
  m_pDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  m_pTime = new QTimeEdit(when.time());
  m_pTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
  auto* dateRow = new QHBoxLayout;
  dateRow->addWidget(m_pDate, 1);
  dateRow->addWidget(m_pTime, 1);

  auto* form = new QFormLayout;
  form->addRow(Tr("Title:"), m_pTitle);
  form->addRow(Tr("Size:"), m_pSize);
  form->addRow(Tr("Number:"), m_pNumber);
  form->addRow(Tr("Revision:"), m_pRevision);
  form->addRow(Tr("Date:"), dateRow);
  form->addRow(Tr("Drawn By:"), m_pDrawnBy);
  // Keeps the title box at least 32 average characters wide.
  m_pTitle->setMinimumWidth(m_pTitle->fontMetrics().averageCharWidth() * 32);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &CLabelDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetMinimumSize);
}

CLabelFields CLabelDialog::Fields() const {
  CLabelFields f;
  // The boxes count characters, the fields bytes: cut at the last whole
  // character that fits.
  f.title = FitStoredText(EncodeText(m_pTitle->text()), labellimits::kTitle);
  f.size = FitStoredText(EncodeText(m_pSize->text()), labellimits::kSize);
  f.number = FitStoredText(EncodeText(m_pNumber->text()), labellimits::kNumber);
  // The spin box already keeps the revision within the allowed range with two decimals.
  f.revision = m_pRevision->value();
  // Joins the edited date and time back into seconds since the epoch, read as local time.
  f.date = QDateTime(m_pDate->date(), m_pTime->time()).toSecsSinceEpoch();
  f.drawnBy = FitStoredText(EncodeText(m_pDrawnBy->text()), labellimits::kDrawnBy);
  return f;
}

void CLabelDialog::accept() {
  // Text beyond a field's limit in bytes (characters outside ASCII) keeps the dialog open.
  if (!LabelFieldsValid(Fields())) return;
  // At most one warning appears, however many boxes fail CodePageHolds, and the dialog still
  // closes after it.
  for (const QLineEdit* edit : {m_pTitle, m_pSize, m_pNumber, m_pDrawnBy}) {
    if (CodePageHolds(edit->text())) continue;
    QMessageBox::warning(this, windowTitle(), Tr(kReplacedCharacters));
    break;
  }
  QDialog::accept();
}

// ---- page size dialog ------------------------------------------------------------------

CPageSizeDialog::CPageSizeDialog(const CVynDoc& doc, QWidget* parent)
    : QDialog(parent), m_doc(doc) {
  setObjectName(QStringLiteral("SetSchematicPageSize"));
  setWindowTitle(Tr("Set Schematic Page Size"));
  // Gives the starting units, page code and custom width and height.
  const CPageSizeChoice current = CurrentPageSize(doc);
  // Records the units the width and height texts are currently written in, so a units switch can
  // convert from them.
  m_bMillimeters = current.millimetres;

  auto* units = new QGroupBox(Tr("Units"));
  m_pInches = new QRadioButton(Tr("Inches"));
  m_pMillimeters = new QRadioButton(Tr("Millimeters"));
  auto* unitRow = new QHBoxLayout(units);
  unitRow->addWidget(m_pInches);
  unitRow->addWidget(m_pMillimeters);
  (current.millimetres ? m_pMillimeters : m_pInches)->setChecked(true);

  auto* page = new QGroupBox(Tr("Page"));
  auto* grid = new QGridLayout(page);
  m_pPages = new QButtonGroup(this);
  // Each button's id is its page code, so checkedId() returns the chosen page code directly.
  const int codes[] = {pages::kA4, pages::kA3, pages::kA2};
  const char* names[] = {"A4", "A3", "A2"};
  for (int i = 0; i < 3; ++i) {
    auto* radio = new QRadioButton(QString::fromLatin1(names[i]));
    m_pPages->addButton(radio, codes[i]);
    m_pStandard[i] = new QLabel;
    grid->addWidget(radio, i, 0);
    grid->addWidget(m_pStandard[i], i, 1, 1, 3);
  }
  auto* custom = new QRadioButton(Tr("Custom"));
  m_pPages->addButton(custom, pages::kCustom);
  m_pWidth = new QLineEdit(Text(FormatPageLength(current.width)));
  m_pHeight = new QLineEdit(Text(FormatPageLength(current.height)));
  m_pWidth->setObjectName(QStringLiteral("CustomWidth"));
  m_pHeight->setObjectName(QStringLiteral("CustomHeight"));
  grid->addWidget(custom, 3, 0);
  grid->addWidget(m_pWidth, 3, 1);
  grid->addWidget(new QLabel(QStringLiteral("x")), 3, 2);
  grid->addWidget(m_pHeight, 3, 3);
  m_pMinimum = new QLabel;
  m_pMinimum->setWordWrap(true);
  grid->addWidget(m_pMinimum, 4, 1, 1, 3);
  // If the current page code has no button, none is checked; checkedId() is then -1 and Choice
  // reports A4.
  if (QAbstractButton* b = m_pPages->button(current.pageCode)) b->setChecked(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  m_pOk = buttons->button(QDialogButtonBox::Ok);
  // OK closes directly; validation happens only through OK's enabled state, which Refresh keeps
  // current.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(units);
  layout->addWidget(page);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetMinimumSize);

  auto unitsChanged = [this] {
    const bool mm = m_pMillimeters->isChecked();
    // Nothing to convert when the units have not changed.
    if (mm == m_bMillimeters) return;
    // The custom size keeps its pixels in the other unit.
    double w = 0.0;
    double h = 0.0;
    // Converts each length into pixels in the old units, then back into text in the new ones. The
    // flag is true for the width and false for the height. If either text does not parse, both
    // texts stay as typed, but the units still switch.
    if (ParseNumber(m_pWidth->text(), w) && ParseNumber(m_pHeight->text(), h)) {
      m_pWidth->setText(
          Text(FormatPageLength(PixelsToUnits(UnitsToPixels(w, true, m_bMillimeters), true, mm))));
      m_pHeight->setText(Text(
          FormatPageLength(PixelsToUnits(UnitsToPixels(h, false, m_bMillimeters), false, mm))));
    }
    m_bMillimeters = mm;
    Refresh();
  };
  // Every switch between the two exclusive radio buttons toggles the millimetres button, so this
  // one connection catches each change.
  connect(m_pMillimeters, &QRadioButton::toggled, this, unitsChanged);
  // Any change of page, width or height recomputes whether OK is enabled.
  connect(m_pPages, &QButtonGroup::idToggled, this, [this] { Refresh(); });
  connect(m_pWidth, &QLineEdit::textChanged, this, [this] { Refresh(); });
  connect(m_pHeight, &QLineEdit::textChanged, this, [this] { Refresh(); });
  Refresh();
}

CPageSizeChoice CPageSizeDialog::Choice() const {
  CPageSizeChoice c;
  c.millimetres = m_pMillimeters->isChecked();
  c.pageCode = m_pPages->checkedId() > 0 ? m_pPages->checkedId() : pages::kA4;
  // A length that does not parse is reported as -1.
  if (!ParseNumber(m_pWidth->text(), c.width)) c.width = -1;
  if (!ParseNumber(m_pHeight->text(), c.height)) c.height = -1;
  return c;
}

void CPageSizeDialog::Refresh() {
  const bool mm = m_pMillimeters->isChecked();
  const QString unit = Tr(UnitName(mm).c_str());
  const int codes[] = {pages::kA4, pages::kA3, pages::kA2};
  for (int i = 0; i < 3; ++i) {
    // The three standard sizes are shown in the currently chosen units.
    const auto [w, h] = StandardPageTexts(codes[i], mm);
    m_pStandard[i]->setText(QStringLiteral("%1 x %2 %3").arg(Text(w), Text(h), unit));
  }
  const bool custom = m_pPages->checkedId() == pages::kCustom;
  m_pWidth->setEnabled(custom);
  m_pHeight->setEnabled(custom);
  // The custom minimum comes from the document and is shown in the chosen units; it is greyed out
  // unless Custom is selected.
  const CCustomMinimum min = CustomMinimum(m_doc, mm);
  m_pMinimum->setText(
      Tr("At least %1 x %2 %3, so that every block stays on the page")
          .arg(Text(FormatPageLength(min.width)), Text(FormatPageLength(min.height)), unit));
  m_pMinimum->setEnabled(custom);
  // OK follows PageSizeAcceptable on the current choice, recomputed on every refresh.
  m_pOk->setEnabled(PageSizeAcceptable(m_doc, Choice()));
}

}  // namespace nuvel
