// The power tab: heat power from water flow and back.
#include <QFrame>

#include "app/controls.h"
#include "app/mainwindow.h"
#include "app/widgets/icons.h"
#include "calc/power.h"
#include "calc/units.h"
#include "lang/texts.h"

#include <cmath>

void TForm1::BuildPowerTab() {
  QWidget* p = Effekt;
  EnhetFlowRadioGroup = Placed(new TRadioGroup(p, "EnhetFlowRadioGroup",
                                               lang::Swedish("EnhetFlowRadioGroup", lang::kCaption), {"l/s", "l/h"}, 0),
                               {2, 0, 52, 56});
  EnhetEffektRadioGroup =
      Placed(new TRadioGroup(p, "EnhetEffektRadioGroup", "Effekt", {"W", "kW"}, 0), {56, 0, 52, 56});
  // "Beräkna" and "J/kg C" are shown until the first activation applies the
  // language table's "Beräkning" and "J/kg °C".
  CalkValRadioGroup = Placed(new TRadioGroup(p, "CalkValRadioGroup", QString::fromUtf8("Beräkna"),
                                             {lang::Swedish("CalkValRadioGroup", lang::kGroupItem, 0),
                                              lang::Swedish("CalkValRadioGroup", lang::kGroupItem, 1)},
                                             0),
                             {110, 0, 100, 56});
  Panel2 = new QFrame(p);
  Panel2->setObjectName("Panel2");
  Panel2->setFrameShape(QFrame::StyledPanel);
  Panel2->setGeometry(212, 0, 110, 56);
  EffektFlowEdit = Edit(Panel2, "EffektFlowEdit", "l/s", {4, 5, 70, 21}, QString(), TEdit::LabelPlace::Right);
  EffektEdit = Edit(Panel2, "EffektEdit", "W", {4, 30, 70, 21}, QString(), TEdit::LabelPlace::Right);
  Image2 = new QLabel(p);
  Image2->setObjectName("Image2");
  Image2->setGeometry(326, 0, 57, 16);
  Image2->setPixmap(DeltaTPicture(57, 16));
  DeltaT = Edit(p, "DeltaT", QString(), {326, 17, 57, 21}, QString(), TEdit::LabelPlace::None);
  Label3 = Label(p, "Label3", "J/kg C", {387, 2});
  SpecHeatKapacitet = Edit(p, "SpecHeatKapacitet", QString(), {387, 17, 57, 21}, "4184", TEdit::LabelPlace::None);
  Label3->Names(SpecHeatKapacitet);
  SpeedButton4 = Placed(new TSpeedButton(p, "SpeedButton4", calculatorIcon_), {387, 42, 57, 22});
  SetHint(SpeedButton4, lang::Swedish("SpeedButton4", lang::kHint));
  // Every text of the power tab is maroon, the Δt picture's too (so that a
  // dark desktop palette puts it on a light ground).
  for (QWidget* w : std::initializer_list<QWidget*>{
           EnhetFlowRadioGroup, EnhetEffektRadioGroup, CalkValRadioGroup, EffektFlowEdit, EffektEdit,
           EffektFlowEdit->EditLabel(), EffektEdit->EditLabel(), Image2, DeltaT, Label3, SpecHeatKapacitet}) {
    SetTextColour(w, TColor::clMaroon);
  }
  // Below the strip: the fluid, for a brine with its concentration and mean
  // temperature, and the formula its density enters.
  EffektVatskaLabel = Label(p, "EffektVatskaLabel", lang::Swedish("EffektVatskaLabel", lang::kCaption), {2, 96});
  EffektVatska = FluidList(p, "EffektVatska", {2, 110, 120, 21});
  EffektKoncentration =
      Edit(p, "EffektKoncentration", lang::Swedish("EffektKoncentration", lang::kLabel), {126, 110, 57, 21});
  SetHint(EffektKoncentration, lang::Swedish("EffektKoncentration", lang::kHint));
  EffektMedeltemp = Edit(p, "EffektMedeltemp", lang::Swedish("EffektMedeltemp", lang::kLabel), {186, 110, 80, 21});
  EffektFormel = Label(p, "EffektFormel", QString(), {2, 136});
  EffektVatskaLabel->Names(EffektVatska);
  for (QWidget* w : std::initializer_list<QWidget*>{EffektVatskaLabel, EffektVatska, EffektKoncentration,
                                                    EffektKoncentration->EditLabel(), EffektMedeltemp,
                                                    EffektMedeltemp->EditLabel(), EffektFormel})
    SetTextColour(w, TColor::clMaroon);
  FollowFluid(EffektVatska, EffektKoncentration);
  FollowPowerFluid();
  WirePowerTab();
}

void TForm1::WirePowerTab() {
  CalkValRadioGroup->OnClick = [this] { CalkValRadioGroupClick(); };
  EnhetFlowRadioGroup->OnClick = [this] { Click(); };
  EnhetEffektRadioGroup->OnClick = [this] { EnhetEffektRadioGroupClick(); };
  EffektEdit->OnChange = [this] { EffektEditChange(); };
  EffektFlowEdit->OnChange = [this] { EffektFlowEditChange(); };
  for (TEdit* field : {DeltaT, SpecHeatKapacitet}) field->OnChange = [field] { field->ColourRequired(); };
  SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
  EffektVatska->OnChange = [this] { EffektVatskaChange(); };
  for (TEdit* field : {EffektKoncentration, EffektMedeltemp}) {
    field->OnChange = [this, field] {
      field->ColourRequired();
      EmptyPowerResult();
    };
    field->OnExit = [this, field] { field->SetText(DecimalFormat(field->Text())); };
  }
}

void TForm1::EffektVatskaChange() {
  const bool wasBrine = EffektMedeltemp->isEnabled();
  const bool brine = BrineOf(EffektVatska).has_value();
  // The heat capacity typed for water comes back with water; a brine's
  // comes from its table.
  if (brine && !wasBrine) waterHeatCapacity_ = SpecHeatKapacitet->Text();
  if (!brine && wasBrine) SpecHeatKapacitet->SetText(waterHeatCapacity_);
  FollowFluid(EffektVatska, EffektKoncentration);
  FollowPowerFluid();
  EmptyPowerResult();
}

void TForm1::FollowPowerFluid() {
  const bool brine = BrineOf(EffektVatska).has_value();
  EffektMedeltemp->setEnabled(brine);
  EffektMedeltemp->SetColor(brine ? (EffektMedeltemp->Text().isEmpty() ? TColor::clRed : TColor::clWindow)
                                  : TColor::clBtnFace);
  // The table gives the heat capacity: it is not typed.
  SpecHeatKapacitet->SetReadOnly(brine);
  if (!brine) EffektFormel->SetCaption(QString());
  EffektFormel->setVisible(brine && !EffektFormel->Caption().isEmpty());
}

void TForm1::EmptyPowerResult() { (PowerToFlow() ? EffektFlowEdit : EffektEdit)->SetText(QString()); }

void TForm1::FitPowerControls() {
  const int w5 = TextWidth(CalkValRadioGroup->ItemText(0));
  if (w5 > CalkValRadioGroup->width()) {
    SetWidth(CalkValRadioGroup, w5 + 40);
    SetLeft(Panel2, RightEdge(CalkValRadioGroup) + 10);
    const int w6 = TextWidth(EffektEdit->LabelCaption());
    SetWidth(Panel2, RightEdge(EffektEdit) + w6 + 5);
    SetLeft(DeltaT, RightEdge(Panel2) + 3);
    SetLeft(SpecHeatKapacitet, RightEdge(DeltaT) + 3);
    SetLeft(Label3, SpecHeatKapacitet->x());
    SetLeft(Image2, DeltaT->x());
    const int w7 = TextWidth(Label3->text());
    SetWidth(SpecHeatKapacitet, w7 + 5);
    SetWidth(SpeedButton4, SpecHeatKapacitet->width());
    SetLeft(SpeedButton4, SpecHeatKapacitet->x());
    SetWidth(Effekt, RightEdge(SpecHeatKapacitet) + 5);
  }
}

bool TForm1::PowerToFlow() const { return CalkValRadioGroup->ItemIndex() == 1; }

QString TForm1::PowerText(const calc::Power& power) const {
  if (const auto* watts = std::get_if<std::int64_t>(&power)) return QString::number(*watts);
  const float kw = std::get<float>(power);
  if (kw >= 1000.0f) return FloatToStrF(kw, 6, 1);
  if (kw >= 100.0f) return FloatToStrF(kw, 6, 2);
  return FloatToStrF(kw, 6, 3);
}

QString TForm1::WaterFlowPerSecondText(const calc::WaterFlow& flow) const {
  if (const auto* perHour = std::get_if<std::int64_t>(&flow)) return QString::number(*perHour);
  const float perSecond = std::get<float>(flow);
  return FloatToStrF(perSecond, 6, perSecond >= 0.001f ? 3 : 6);
}

bool TForm1::PowerInputsPossible() {
  // The tab's signs carry the direction of the heat: a negative temperature
  // difference is a cooling load, with a negative power and, back, a negative
  // flow. Only the heat capacity has no negative case; a heat capacity of 0
  // gives no power, and back to a flow it divides by zero, as it always has.
  TEdit* result = PowerToFlow() ? EffektFlowEdit : EffektEdit;
  return InputsPossible(
      {NotNegative(SpecHeatKapacitet, SpecHeatKapacitet->Text(), lang::Word("NoNegativeHeatCapacity"))},
      [result] { result->SetText(QString()); });
}

void TForm1::SpeedButton4Click() {
  const Calculation calculation(*this, Effekt);
  // Required fields found empty turn red; this never turns one back.
  const auto mark = [](TEdit* field) {
    if (field->Text().isEmpty()) field->SetColor(TColor::clRed);
  };
  mark(DeltaT);
  mark(SpecHeatKapacitet);
  mark(PowerToFlow() ? EffektEdit : EffektFlowEdit);
  const bool brine = BrineOf(EffektVatska).has_value();
  if (brine) {
    mark(EffektKoncentration);
    mark(EffektMedeltemp);
  }
  for (const TEdit* field : {DeltaT, SpecHeatKapacitet, EffektFlowEdit, EffektEdit})
    if (field->Color() == TColor::clRed) return;
  if (brine && (EffektKoncentration->Color() == TColor::clRed || EffektMedeltemp->Color() == TColor::clRed)) return;
  if (!BrinePossible(EffektVatska, EffektKoncentration, EffektMedeltemp, [this] { EmptyPowerResult(); })) return;
  // A brine's heat capacity from its table at the mean temperature, written
  // as the user would type it and read from there as typed; its density
  // to a tenth of a kg/m³, as the tab's line shows it. Water counts a litre
  // as a kilogram.
  double kilogramsPerLitre = calc::kWaterKilogramsPerLitre;
  if (brine) {
    const double celsius = StrToFloat(DecimalFormat(EffektMedeltemp->Text()));
    const double percent = StrToFloat(DecimalFormat(EffektKoncentration->Text()));
    const calc::BrineProperties properties = calc::BrinePropertiesAt(*BrineOf(EffektVatska), percent, celsius);
    SpecHeatKapacitet->SetText(QString::fromStdString(calc::FormatInt(calc::RoundHalfEven(properties.heatCapacity))));
    const double density = std::round(properties.density * 10.0) / 10.0;
    EffektFormel->SetCaption(Say(lang::Word("PowerBrineLine")).arg(FloatToStrF(density, 15, 1)));
    EffektFormel->adjustSize();
    EffektFormel->show();
    kilogramsPerLitre = density / calc::kLitresPerCubicMetre;
  }
  if (!PowerInputsPossible()) return;
  const calc::FlowUnit flowUnit =
      EnhetFlowRadioGroup->ItemIndex() == 1 ? calc::FlowUnit::LitresPerHour : calc::FlowUnit::LitresPerSecond;
  const calc::PowerUnit powerUnit =
      EnhetEffektRadioGroup->ItemIndex() == 1 ? calc::PowerUnit::Kilowatt : calc::PowerUnit::Watt;
  if (!PowerToFlow()) {
    EffektFlowEdit->SetText(DecimalFormat(EffektFlowEdit->Text()));
    DeltaT->SetText(DecimalFormat(DeltaT->Text()));
    const double flow = StrToFloat(EffektFlowEdit->Text());
    // A heat capacity or temperature difference that does not read, or a
    // power that cannot be formed, is reported as the other direction reports
    // it, and no power stands beside inputs it was not worked out from.
    QString power;
    try {
      const double cp = StrToFloat(SpecHeatKapacitet->Text());
      const double deltaT = StrToFloat(DeltaT->Text());
      power = PowerText(calc::PowerFromFlow(flow, flowUnit, cp, deltaT, powerUnit, kilogramsPerLitre));
    } catch (const std::exception&) {
      EffektEdit->SetText(QString());
      throw;
    }
    EffektEdit->SetText(power);
    CalculationDone();
    return;
  }
  EffektEdit->SetText(DecimalFormat(EffektEdit->Text()));
  DeltaT->SetText(DecimalFormat(DeltaT->Text()));
  const double power = StrToFloat(EffektEdit->Text());
  const double cp = StrToFloat(SpecHeatKapacitet->Text());
  const double deltaT = StrToFloat(DeltaT->Text());
  EffektFlowEdit->SetText(
      WaterFlowPerSecondText(calc::FlowFromPower(power, powerUnit, cp, deltaT, flowUnit, kilogramsPerLitre)));
  CalculationDone();
}

void TForm1::CalkValRadioGroupClick() {
  // The power field first, then the flow field: each takes its role, is
  // emptied, and the input of the direction gets the keyboard focus.
  if (!PowerToFlow()) {
    EffektEdit->SetReadOnly(true);
    EffektEdit->SetColor(TColor::clBtnFace);
    EffektEdit->SetText(QString());
    EffektFlowEdit->SetReadOnly(false);
    EffektFlowEdit->SetColor(TColor::clWindow);
    EffektFlowEdit->SetText(QString());
    EffektFlowEdit->setFocus(Qt::OtherFocusReason);
  } else {
    EffektEdit->SetReadOnly(false);
    EffektEdit->SetColor(TColor::clWindow);
    EffektEdit->SetText(QString());
    EffektEdit->setFocus(Qt::OtherFocusReason);
    EffektFlowEdit->SetReadOnly(true);
    EffektFlowEdit->SetColor(TColor::clBtnFace);
    EffektFlowEdit->SetText(QString());
  }
  // Setting up a direction applies the interface language again.
  ValjSprak();
}

void TForm1::Click() {
  EffektFlowEdit->SetLabelCaption(EnhetFlowRadioGroup->ItemText(EnhetFlowRadioGroup->ItemIndex()));
  EffektFlowEdit->SetText(QString());
  if (!PowerToFlow()) {
    EffektEdit->SetText(QString());
    EffektFlowEdit->setFocus(Qt::OtherFocusReason);
  } else {
    // The typed power's flow, in the new unit.
    EffektEdit->setFocus(Qt::OtherFocusReason);
    SpeedButton4Click();
  }
}

void TForm1::EnhetEffektRadioGroupClick() {
  EffektEdit->SetLabelCaption(EnhetEffektRadioGroup->ItemText(EnhetEffektRadioGroup->ItemIndex()));
  if (!PowerToFlow()) SpeedButton4Click();
}

// "Has the keyboard focus" asks the window which control holds its focus,
// which stays so while a box is up.
void TForm1::EffektEditChange() {
  if (focusWidget() == EffektEdit) EffektFlowEdit->SetText(QString());
  if (PowerToFlow()) EffektEdit->ColourRequired();
}

void TForm1::EffektFlowEditChange() {
  if (focusWidget() == EffektFlowEdit) EffektEdit->SetText(QString());
  if (!PowerToFlow()) EffektFlowEdit->ColourRequired();
}

// ---- The description -------------------------------------------------------

TabDescription TForm1::PowerDescription() {
  TEdit* result = PowerToFlow() ? EffektFlowEdit : EffektEdit;
  TEdit* input = PowerToFlow() ? EffektEdit : EffektFlowEdit;
  TabDescription d;
  // The direction and the units empty the fields: before them. The units
  // are said by the fields' captions.
  const bool brine = BrineOf(EffektVatska).has_value();
  // The fluid's choice empties the result: before the input. A record made
  // before the brines were offered is of water.
  d.inputs = {Input(CalkValRadioGroup, InputKind::Group),
              Input(EnhetFlowRadioGroup, InputKind::Group).NoLine(),
              Input(EnhetEffektRadioGroup, InputKind::Group).NoLine(),
              Input(EffektVatska, InputKind::Choice).When(brine).Default("0"),
              Input(EffektKoncentration).NotNegative().When(brine).Default(QString()),
              Input(EffektMedeltemp).Temperature().When(brine).Default(QString()),
              Input(EffektFlowEdit).Number().When(input == EffektFlowEdit),
              Input(EffektEdit).Number().When(input == EffektEdit),
              Input(DeltaT).Number(),
              Input(SpecHeatKapacitet).NotNegative()};
  d.results = {Result(result)};
  d.rest = [this, brine](CalcRecord& record, bool) {
    if (brine) {
      // The density as the tab's line shows it.
      const QString line = EffektFormel->Caption();
      const QString density = line.section(QStringLiteral("ρ = "), 1).section(' ', 0, 0);
      record.method << Say(lang::Word("MethodPowerBrine"))
                           .arg(EffektVatska->Text(), DecimalFormat(EffektKoncentration->Text()),
                                DecimalFormat(EffektMedeltemp->Text()), density);
    } else {
      record.method << Say(lang::Word("MethodPower")).arg(Figure(calc::kWaterKilogramsPerLitre));
    }
    record.method << Say(lang::Word("MethodPowerCooling"));
  };
  d.calculate = [this] { SpeedButton4Click(); };
  return d;
}
