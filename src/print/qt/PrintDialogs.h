#pragma once
// The printing dialogs: the print dialog (202, "Print Setup", shown as
// "Print" or "Print preview"), the print label dialog (138, "Set printing
// Parameters") and the page size dialog (222, "Set Schematic Page Size").
// Their rules live in the print library (PrintFlow.h, LabelFields.h,
// PageSize.h); these widgets show and collect.

#include <QDialog>
#include <functional>

#include "print/LabelFields.h"
#include "print/PageSize.h"
#include "print/PrintFlow.h"

class QButtonGroup;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;

namespace nuvel {

class CVynDoc;

class CPrintDialog : public QDialog {
  Q_OBJECT
 public:
  CPrintDialog(CPrintSettings& settings, CPrintLibrary* lib, bool preview,
               QWidget* parent = nullptr);
  // "Title": opens the print label dialog.
  std::function<void()> m_fnTitle;

  QPushButton* OkButton() const { return m_pOk; }
  QLineEdit* ScalingEdit() const { return m_pScaling; }

 public slots:
  void accept() override;

 private:
  void Refresh();
  bool TakeScaling();

  CPrintSettings& m_settings;
  CPrintLibrary* m_pLib;
  QLabel* m_pPrinter = nullptr;
  QLabel* m_pPaper = nullptr;
  QRadioButton* m_pFit = nullptr;
  QRadioButton* m_pSeveral = nullptr;
  QLineEdit* m_pScaling = nullptr;
  QPushButton* m_pOk = nullptr;
};

class CLabelDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CLabelDialog(const CLabelFields& fields, QWidget* parent = nullptr);
  CLabelFields Fields() const;

 public slots:
  void accept() override;

 private:
  QLineEdit* m_pTitle = nullptr;
  QLineEdit* m_pSize = nullptr;
  QLineEdit* m_pNumber = nullptr;
  QDoubleSpinBox* m_pRevision = nullptr;
  QDateEdit* m_pDate = nullptr;
  QTimeEdit* m_pTime = nullptr;
  QLineEdit* m_pDrawnBy = nullptr;
};

class CPageSizeDialog : public QDialog {
  Q_OBJECT
 public:
  CPageSizeDialog(const CVynDoc& doc, QWidget* parent = nullptr);
  CPageSizeChoice Choice() const;
  QPushButton* OkButton() const { return m_pOk; }

 private:
  void Refresh();

  const CVynDoc& m_doc;
  QRadioButton* m_pInches = nullptr;
  QRadioButton* m_pMillimeters = nullptr;
  QButtonGroup* m_pPages = nullptr;
  QLabel* m_pStandard[3] = {};
  QLineEdit* m_pWidth = nullptr;
  QLineEdit* m_pHeight = nullptr;
  QLabel* m_pMinimum = nullptr;
  QPushButton* m_pOk = nullptr;
  bool m_bMillimeters = true;
};

}  // namespace nuvel
