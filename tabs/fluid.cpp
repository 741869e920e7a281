// The fluid of the pipe and power tabs: water, or water with ethylene glycol,
// propylene glycol or ethanol, whose properties come from the brine tables at
// a concentration and temperature.
#include <QLineEdit>
#include <array>
#include <cmath>

#include "app/controls.h"
#include "app/mainwindow.h"
#include "lang/texts.h"

namespace {

// The lists' items after "Vatten", in the order of the language table.
constexpr std::array kBrines = {calc::Brine::EthyleneGlycol, calc::Brine::PropyleneGlycol, calc::Brine::Ethanol};

}  // namespace

TComboBox* TForm1::FluidList(QWidget* page, const QString& name, const QRect& bounds) {
  auto* list = Placed(new TComboBox(page, name), bounds);
  // Both lists have the same items; the Swedish ones are the table's.
  list->SetItems({lang::Swedish("RVatska", lang::kItem, 0), lang::Swedish("RVatska", lang::kItem, 1),
                  lang::Swedish("RVatska", lang::kItem, 2), lang::Swedish("RVatska", lang::kItem, 3)});
  list->SetText(list->itemText(0));
  // Chosen from the list, never typed.
  list->SetChoiceOnly();
  return list;
}

void TForm1::FollowFluid(const TComboBox* list, TEdit* concentration) {
  const bool brine = BrineOf(list).has_value();
  concentration->setEnabled(brine);
  concentration->SetColor(brine ? (concentration->Text().isEmpty() ? TColor::clRed : TColor::clWindow)
                                : TColor::clBtnFace);
}

std::optional<calc::Brine> TForm1::BrineOf(const TComboBox* list) const {
  const int item = list->currentIndex();
  if (item < 1 || item > static_cast<int>(kBrines.size())) return std::nullopt;
  return kBrines[static_cast<std::size_t>(item - 1)];
}

QString TForm1::BrineName(const TComboBox* list, const TEdit* concentration) const {
  return list->itemText(list->currentIndex()) + ' ' + DecimalFormat(concentration->Text());
}

QString TForm1::FluidName(int item) const { return RVatska->itemText(item); }

std::optional<calc::BrineProperties> TForm1::BrineAt(const TComboBox* list, const TEdit* concentration,
                                                     const QString& temperature) const {
  const std::optional<calc::Brine> brine = BrineOf(list);
  double percent = 0.0;
  double celsius = 0.0;
  if (!brine || !calc::TryStrToFloat(DecimalFormat(concentration->Text()).toStdString(), fmt_, percent) ||
      !calc::TryStrToFloat(DecimalFormat(temperature).toStdString(), fmt_, celsius))
    return std::nullopt;
  if (calc::RefuseBrine(*brine, percent, celsius).kind != calc::BrineRefusal::Kind::None) return std::nullopt;
  return calc::BrinePropertiesAt(*brine, percent, celsius);
}

bool TForm1::BrinePossible(const TComboBox* list, TEdit* concentration, TEdit* temperature,
                           const std::function<void()>& emptyResults) {
  const std::optional<calc::Brine> brine = BrineOf(list);
  double percent = 0.0;
  double celsius = 0.0;
  if (!brine || !calc::TryStrToFloat(DecimalFormat(concentration->Text()).toStdString(), fmt_, percent) ||
      !calc::TryStrToFloat(DecimalFormat(temperature->Text()).toStdString(), fmt_, celsius))
    return true;
  const calc::BrineRefusal refusal = calc::RefuseBrine(*brine, percent, celsius);
  // The limits are written with the separator in use; a freezing point with
  // one decimal and a true minus sign, as the property tables print it.
  const auto figure = [this](double value, int decimals) {
    QString text = QString::number(std::abs(value), 'f', decimals);
    if (!GDecimalPunkt) text.replace('.', ',');
    return value < 0.0 ? QStringLiteral("\u2212") + text : text;
  };
  switch (refusal.kind) {
    case calc::BrineRefusal::Kind::None: return true;
    case calc::BrineRefusal::Kind::Concentration:
      RefuseInput(concentration,
                  Say(lang::Word("BrineConcentration"))
                      .arg(figure(calc::kBrineLeastPercent, 0), figure(calc::kBrineMostPercent, 0)),
                  emptyResults);
      return false;
    case calc::BrineRefusal::Kind::Freezes:
    case calc::BrineRefusal::Kind::TooWarm: {
      const bool frozen = refusal.kind == calc::BrineRefusal::Kind::Freezes;
      const QString message = Say(frozen ? lang::Word("BrineFreezes") : lang::Word("BrineTooWarm"))
                                  .arg(list->itemText(list->currentIndex()), DecimalFormat(concentration->Text()),
                                       figure(refusal.limit, frozen ? 1 : 0));
      RefuseInput(temperature, message, emptyResults);
      return false;
    }
  }
  return true;
}
