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
};

struct CircuitFigures {
  double flow = 0;             // l/s
  bool flowWorkedOut = false;  // from the load and the followers, not typed
  float v = 0;                 // m/s
  float r = 0;                 // Pa/m
  RunFigures sums;             // friction, local, component, section, from the pump, throttle (Pa)
  std::optional<float> kv;     // at a radiator that throttles: q in m3/h over the root of the throttling in bar
};

struct CircuitWarning {
  enum class Kind {
    Throttle,            // a radiator throttles more than kMostQuietThrottle
    Fast,                // the pipe to a radiator is faster than kMostRadiatorVelocity
    FlowBelowFollowers,  // a typed flow smaller than its followers' sum
    StartsAtPump,        // a second section continues none
  } kind;
  std::size_t at = 0;
  double figure = 0;  // the throttling (Pa), the velocity (m/s), or the followers' sum (l/s)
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
};

struct CircuitSums {
  CircuitFault fault = CircuitFault::None;
  RunFault run = RunFault::None;
  std::size_t faultAt = 0;
  std::string text;                     // the pipe calculation's fault
  std::vector<CircuitFigures> figures;  // one per section, in their order; empty on a fault
  std::vector<std::size_t> indexRun;    // the sections from the pump to the index radiator
  double indexTotal = 0;                // Pa: the pump head
  double pumpFlow = 0;                  // l/s: the flows of the sections right after the pump
  std::vector<CircuitWarning> warnings;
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

}  // namespace calc
