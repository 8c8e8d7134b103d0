#pragma once
// Dialog 133 "Analog data": one value in volts for an analog input of a
// running simulation. OK keeps the dialog open with a message while the
// text is not a number from 0.0 to 10.0.

#include <QDialog>
#include <optional>

class QLineEdit;

namespace nuvel {

class CAnalogDataDialog : public QDialog {
  Q_OBJECT
 public:
  CAnalogDataDialog(double volts, QWidget* parent = nullptr);

  // The value of the last accepted OK.
  double Volts() const { return m_dVolts; }
  QLineEdit* Edit() const { return m_pEdit; }

  void accept() override;

  // Shows the dialog with `volts`; the value entered, nothing on Cancel.
  static std::optional<double> Ask(QWidget* parent, double volts);

 private:
  QLineEdit* m_pEdit = nullptr;
  double m_dVolts = 0.0;
};

}  // namespace nuvel
