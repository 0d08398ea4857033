#pragma once
// The calculator window: a picture button that opens the calculator, the
// last confirmed result with two decimals, and "&Quitter". The result and
// the calculator's value are kept between runs; its memory is not.
#include "calculator/ui/tcalculator.h"
#include "platform/ui/form.h"
#include "settings/ui/form_storage.h"

class QLineEdit;
class QPushButton;
class QToolButton;

class TForm11 : public Form {
    Q_OBJECT
  public:
    explicit TForm11(Services& services, QWidget* parent = nullptr);

    QToolButton* SpeedButton1 = nullptr;
    QLineEdit* Resultat = nullptr;
    QPushButton* Button1 = nullptr;
    TCalculator RxCalculator1;
    settings::TFormStorage FormStorage1;

    void SpeedButton1Click();
    void RxCalculator1Change();
    void Button1Click();

  protected:
    void FormCreate() override;

  private:
    void createControls();
};
