/*
 * Converts between heat power and flow with P = q·ρ·cp·Δt, where q is rounded to a single first.
 */
#include "calc/power.h"

#include "calc/errors.h"
#include "calc/numtext.h"
#include "calc/units.h"

namespace calc {

Power PowerFromFlow(double flow, FlowUnit flowUnit, double cp, double deltaT, PowerUnit wanted,
                    double kilogramsPerLitre) {
  const float q = ToSingle(flowUnit == FlowUnit::LitresPerHour ? flow / kSecondsPerHour : flow);
  // For example, 0.1 l/s of water at cp 4184 and Δt 20 gives 8368 W.
  if (wanted == PowerUnit::Watt) return RoundHalfEven(Finite(cp * q * kilogramsPerLitre * deltaT));
  return ToSingle(q * kilogramsPerLitre / 1000.0 * cp * deltaT);
}

WaterFlow FlowFromPower(double power, PowerUnit powerUnit, double cp, double deltaT, FlowUnit wanted,
                        double kilogramsPerLitre) {
  float q = ToSingle(Div(power, kilogramsPerLitre * cp * deltaT));
  // A power given in kW yields kilolitres per second, so scaling by 1000 turns it into l/s.
  if (powerUnit == PowerUnit::Kilowatt) q = ToSingle(q * 1000.0);
  if (wanted == FlowUnit::LitresPerHour) return RoundHalfEven(q * kSecondsPerHour);
  return q;
}

}  // namespace calc
