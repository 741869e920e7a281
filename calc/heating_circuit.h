// A heating circuit: the pipe sections of a water (or brine) system from the
// pump to its radiators, each continuing the section it names (none: right
// after the pump), so the circuit is a tree, summed by the same engine as a
// duct run (calc/duct_run.h). What differs is the section's physics: its
// flow comes from the heat its radiator gives off, or is the sum of the
// sections that continue it; its velocity and friction are the pipe tab's
// single calculation; a component (a radiator, a coil, an open valve) adds a
// fixed pressure drop. The circuit with the largest drop is the index
// circuit, which sets the pump head; every other radiator's valve throttles
// the difference, and its kv follows from the flow and that difference.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/duct_run.h"
#include "calc/pipe.h"
#include "calc/radiator.h"

namespace calc {

// Water's specific heat, J/(kg K), for a section of water.
inline constexpr double kWaterHeatCapacity = 4184.0;
// Above this throttling a radiator valve is noisy: a differential-pressure
// controller is the usual cure (Pa).
inline constexpr double kMostQuietThrottle = 20000.0;
// Above this velocity a pipe to a radiator is heard (m/s).
inline constexpr double kMostRadiatorVelocity = 1.0;

struct CircuitSection {
  std::string name;
  std::string from;            // the section it continues; empty: the first after the pump
  std::optional<double> load;  // W given off at the section's end (its radiator)
  std::optional<double> flow;  // l/s as typed; none: from the load and the followers
  Pipe pipe;                   // inner diameter, roughness, density and viscosity as the pipe tab read them
  double heatCapacity = kWaterHeatCapacity;  // J/(kg K) of the section's fluid
  double length = 0;                         // m
  double zeta = 0;                           // the sum of its local loss coefficients
  double component = 0;                      // a fixed pressure drop, Pa
  // Its radiator as rated: W at the rating, n (none: 1.3), the room's °C
  // (none: 20). With a supply temperature, a rated radiator's load takes the
  // flow at which it gives that load.
  std::optional<double> rated;
  std::optional<double> exponent;
  std::optional<double> room;
};

// The temperatures a circuit is worked out at: the system's drop (K), the
// supply (°C; none: every load at the drop) and the rating its radiators'
// outputs are given at.
struct CircuitTemperatures {
  std::optional<double> deltaT;
  std::optional<double> supply;
  RadiatorRating rating = kRadiatorRatings[0];
};

struct CircuitFigures {
  double flow = 0;             // l/s
  bool flowWorkedOut = false;  // from the load and the followers, not typed
  float v = 0;                 // m/s
  float r = 0;                 // Pa/m
  RunFigures sums;             // friction, local, component, section, from the pump, throttle (Pa)
  std::optional<float> kv;     // at a radiator that throttles: q in m3/h over the root of the throttling in bar
  // At a supply temperature, a radiator's return (°C): its rated radiator's,
  // or the supply less the system's drop; and its own flow (l/s).
  std::optional<double> ret;
  double radiatorFlow = 0;
};

struct CircuitWarning {
  enum class Kind {
    Throttle,            // a radiator throttles more than kMostQuietThrottle
    Fast,                // the pipe to a radiator is faster than kMostRadiatorVelocity
    FlowBelowFollowers,  // a typed flow smaller than its followers' sum
    StartsAtPump,        // a second section continues none
    SmallDrop,           // a rated radiator gives its load at a drop below the system's
  } kind;
  std::size_t at = 0;
  // The throttling (Pa), the velocity (m/s), the followers' sum (l/s), or
  // the radiator's drop (K).
  double figure = 0;
  // For a flow below its followers': the sections that continue it; for a
  // second start at the pump: the first.
  std::vector<std::size_t> others;
};

enum class CircuitFault {
  None,
  Run,       // a fault of the tree (`run` says which)
  NoDeltaT,  // a heat load but no temperature drop of the system
  NoFlow,    // neither a flow, a load nor a section that continues it
  Pipe,      // the pipe's calculation fails (`text` says why)
  // A radiator's figures no radiator has: its rated output not above 0, n
  // outside 1.0 to 2.0, its room outside 0 to 40 °C.
  RadiatorRated,
  RadiatorExponent,
  RadiatorRoom,
  SupplyNotAboveRoom,  // the supply is not above the radiator's room
  RadiatorShort,       // the radiator cannot give its load at the supply (`figure`: the most it gives, W)
};

struct CircuitSums {
  CircuitFault fault = CircuitFault::None;
  RunFault run = RunFault::None;
  std::size_t faultAt = 0;
  std::string text;                     // the pipe calculation's fault
  double figure = 0;                    // a radiator's most output where it falls short
  std::vector<CircuitFigures> figures;  // one per section, in their order; empty on a fault
  std::vector<std::size_t> indexRun;    // the sections from the pump to the index radiator
  double indexTotal = 0;                // Pa: the pump head
  double pumpFlow = 0;                  // l/s: the flows of the sections right after the pump
  std::vector<CircuitWarning> warnings;
  // At a supply temperature: the radiators' mixed return, Σ(q·Tr)/Σq (°C).
  std::optional<double> mixedReturn;
};

// A section's v and R at a flow in l/s, as the pipe tab computes them.
PipeFriction SectionFriction(double litresPerSecond, const Pipe& pipe);

// The flow in l/s a heat load takes at a temperature drop: P / (ρ·cp·Δt).
double FlowOfLoad(double watts, double density, double heatCapacity, double deltaT);

// Sums a circuit; `deltaT` is the system's temperature drop in K (needed
// only where a section has a heat load). A fault gives no figures. A typed
// flow is below its followers' when they exceed it by more than `flowMargin`
// (l/s).
CircuitSums SumCircuit(const std::vector<CircuitSection>& sections, std::optional<double> deltaT,
                       double flowMargin = 0.0);
// The same at a supply temperature and a radiator rating: each section with
// a load above 0 and a rated radiator takes the flow at which its radiator
// gives that load at the supply; another load takes the system's drop.
CircuitSums SumCircuit(const std::vector<CircuitSection>& sections, const CircuitTemperatures& temperatures,
                       double flowMargin = 0.0);

// The first section whose radiator figures no radiator has, and which.
struct RadiatorCheck {
  CircuitFault fault = CircuitFault::None;
  std::size_t at = 0;
};
RadiatorCheck CheckRadiators(const std::vector<CircuitSection>& sections);

// The lowest supply at which every section with a load above 0 and a rated
// radiator gives its load with a drop of at least `deltaT`, rounded up to
// 0.1 °C; `at` the radiator that sets it (the first of equals). Refused
// where no section has both, where a radiator would need more than
// kHottestSupply (`at` the first such), or where a radiator's figures are
// impossible (`check`).
struct SupplySearch {
  enum class Refusal { None, Radiator, NoRadiator, TooHot } refusal = Refusal::None;
  RadiatorCheck check;
  std::size_t at = 0;
  double supply = 0;
};
SupplySearch LowestSupply(const std::vector<CircuitSection>& sections, double deltaT, const RadiatorRating& rating);

}  // namespace calc
