#include "calc/radiator.h"

#include <cmath>

namespace calc {

namespace {

// Halvings of an interval of at most 100 K: far below 1e-9 K, and a bound
// on the loop whatever the figures.
constexpr int kHalvings = 60;

// The rating's own log mean difference, ΔTln,n.
double RatedDifference(const RadiatorRating& rating) {
  return LogMeanDifference(rating.supply, rating.ret, rating.room);
}

// The output at the log mean difference `difference`.
double OutputAt(const Radiator& radiator, const RadiatorRating& rating, double difference) {
  return radiator.rated * std::pow(difference / RatedDifference(rating), radiator.exponent);
}

}  // namespace

double LogMeanDifference(double supply, double ret, double room) {
  const double hot = supply - room;
  const double cold = ret - room;
  if (hot == cold) return hot;
  return (hot - cold) / std::log(hot / cold);
}

double RadiatorOutput(const Radiator& radiator, const RadiatorRating& rating, double supply, double ret) {
  return OutputAt(radiator, rating, LogMeanDifference(supply, ret, radiator.room));
}

double RadiatorMostOutput(const Radiator& radiator, const RadiatorRating& rating, double supply) {
  return OutputAt(radiator, rating, supply - radiator.room);
}

std::optional<double> RadiatorReturn(const Radiator& radiator, const RadiatorRating& rating, double supply,
                                     double load) {
  if (!(supply > radiator.room) || !(load < RadiatorMostOutput(radiator, rating, supply))) return std::nullopt;
  // The output rises with the return, from nothing at the room's
  // temperature to the most at the supply's.
  double cold = radiator.room;
  double hot = supply;
  for (int i = 0; i < kHalvings; ++i) {
    const double mid = (cold + hot) / 2.0;
    if (mid <= cold || mid >= hot) break;
    if (RadiatorOutput(radiator, rating, supply, mid) < load)
      cold = mid;
    else
      hot = mid;
  }
  return (cold + hot) / 2.0;
}

std::optional<double> RadiatorLowestSupply(const Radiator& radiator, const RadiatorRating& rating, double load,
                                           double deltaT) {
  // At a fixed drop the output rises with the supply, from nothing where
  // the return meets the room's temperature.
  const auto output = [&](double supply) { return RadiatorOutput(radiator, rating, supply, supply - deltaT); };
  double cold = radiator.room + deltaT;
  double hot = kHottestSupply;
  if (!(hot > cold) || output(hot) < load) return std::nullopt;
  for (int i = 0; i < kHalvings; ++i) {
    const double mid = (cold + hot) / 2.0;
    if (mid <= cold || mid >= hot) break;
    if (output(mid) < load)
      cold = mid;
    else
      hot = mid;
  }
  return hot;
}

double SupplyRoundedUp(double supply) {
  // A supply a hair above a tenth, from the halvings, is that tenth.
  return std::ceil(supply * 10.0 - 1e-6) / 10.0;
}

}  // namespace calc
