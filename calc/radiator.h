// A radiator away from its rating: its output falls with the logarithmic
// mean of the temperature differences to the room, to the power of its
// exponent n. A radiator is rated (EN 442) at a supply, a return and a room
// temperature; at a supply of its own it gives its load at the return where
// the output equals the load, and the flow follows from the drop. The lowest
// supply a radiator can work at with a drop of at least the system's Δt is
// what decides whether a house runs on a heat pump.
#pragma once

#include <optional>

namespace calc {

// The three temperatures a radiator's output is rated at (°C).
struct RadiatorRating {
  double supply;
  double ret;
  double room;
};

// The ratings the circuit offers, in its list's order; the first is the default.
inline constexpr RadiatorRating kRadiatorRatings[] = {
    {75.0, 65.0, 20.0}, {90.0, 70.0, 20.0}, {70.0, 55.0, 20.0}, {55.0, 45.0, 20.0}, {45.0, 35.0, 20.0},
};

// A panel radiator's exponent, and a room's temperature, where none is typed.
inline constexpr double kDefaultRadiatorExponent = 1.3;
inline constexpr double kDefaultRoomTemperature = 20.0;
// What a radiator's exponent and a room's temperature may be.
inline constexpr double kLeastRadiatorExponent = 1.0;
inline constexpr double kMostRadiatorExponent = 2.0;
inline constexpr double kLeastRoomTemperature = 0.0;
inline constexpr double kMostRoomTemperature = 40.0;
// The hottest supply the lowest-supply search looks at (°C).
inline constexpr double kHottestSupply = 95.0;

// A radiator as rated.
struct Radiator {
  double rated = 0;                            // W at the rating
  double exponent = kDefaultRadiatorExponent;  // n
  double room = kDefaultRoomTemperature;       // °C of its room
};

// The logarithmic mean of the differences to the room, (Ts − Tr) / ln((Ts −
// Ti)/(Tr − Ti)); Ts − Ti where the supply and the return are equal (its
// limit). Both must be above the room.
double LogMeanDifference(double supply, double ret, double room);

// The output in W at a supply and a return, in the radiator's room.
double RadiatorOutput(const Radiator& radiator, const RadiatorRating& rating, double supply, double ret);

// The most the radiator gives at a supply: at a flow without end, the return
// equal to the supply.
double RadiatorMostOutput(const Radiator& radiator, const RadiatorRating& rating, double supply);

// The return (°C) at which the radiator gives `load` W at `supply`, to far
// better than 0.01 K; none when it cannot give the load at any flow (or the
// supply is not above the room).
std::optional<double> RadiatorReturn(const Radiator& radiator, const RadiatorRating& rating, double supply,
                                     double load);

// The lowest supply (°C, not rounded) at which the radiator gives `load` W
// with a drop of `deltaT` K; none when it would need more than kHottestSupply.
std::optional<double> RadiatorLowestSupply(const Radiator& radiator, const RadiatorRating& rating, double load,
                                           double deltaT);

// A supply as the search gives it: rounded up to 0.1 °C, so every radiator
// still gives its load.
double SupplyRoundedUp(double supply);

}  // namespace calc
