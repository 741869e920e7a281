#include "calc/heating_circuit.h"

#include <cmath>
#include <exception>

#include "calc/errors.h"
#include "calc/units.h"
#include "calc/valve.h"

namespace calc {

namespace {

CircuitSums Fault(CircuitFault fault, std::size_t at, std::string text = {}) {
  CircuitSums sums;
  sums.fault = fault;
  sums.faultAt = at;
  sums.text = std::move(text);
  return sums;
}

}  // namespace

PipeFriction SectionFriction(double litresPerSecond, const Pipe& pipe) {
  return RoerRVaerde(ToSingle(litresPerSecond / kLitresPerCubicMetre), pipe);
}

double FlowOfLoad(double watts, double density, double heatCapacity, double deltaT) {
  return watts / (density * heatCapacity * deltaT) * kLitresPerCubicMetre;
}

CircuitSums SumCircuit(const std::vector<CircuitSection>& sections, std::optional<double> deltaT, double flowMargin) {
  const std::size_t count = sections.size();
  std::vector<std::string> names;
  std::vector<std::string> froms;
  names.reserve(count);
  froms.reserve(count);
  for (const CircuitSection& s : sections) {
    names.push_back(s.name);
    froms.push_back(s.from);
  }
  const RunTree tree = PlanRun(names, froms);
  if (tree.fault != RunFault::None) {
    CircuitSums sums = Fault(CircuitFault::Run, tree.faultAt);
    sums.run = tree.fault;
    return sums;
  }

  // The flows, followers before the section they continue: a typed flow
  // stands; otherwise the section's own load and its followers' flows.
  CircuitSums sums;
  sums.figures.resize(count);
  std::vector<double> followers(count, 0.0);
  std::vector<bool> hasFollowers(count, false);
  for (auto it = tree.order.rbegin(); it != tree.order.rend(); ++it) {
    const std::size_t i = *it;
    const CircuitSection& s = sections[i];
    CircuitFigures& f = sums.figures[i];
    if (s.flow) {
      f.flow = *s.flow;
    } else {
      double own = 0.0;
      if (s.load) {
        if (!deltaT) return Fault(CircuitFault::NoDeltaT, i);
        own = FlowOfLoad(*s.load, s.pipe.density, s.heatCapacity, *deltaT);
      } else if (!hasFollowers[i]) {
        return Fault(CircuitFault::NoFlow, i);
      }
      f.flow = own + followers[i];
      f.flowWorkedOut = true;
    }
    if (tree.parent[i] != kSource) {
      followers[tree.parent[i]] += f.flow;
      hasFollowers[tree.parent[i]] = true;
    } else {
      sums.pumpFlow += f.flow;
    }
  }

  // Each section's pipe as the pipe tab works it out, then the sums.
  std::vector<RunSection> run;
  run.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const CircuitSection& s = sections[i];
    CircuitFigures& f = sums.figures[i];
    try {
      const PipeFriction pipe = SectionFriction(f.flow, s.pipe);
      f.v = pipe.v;
      f.r = pipe.r;
    } catch (const std::exception& fault) {
      return Fault(CircuitFault::Pipe, i, fault.what());
    }
    run.push_back(RunSection{s.name, s.from, s.length, s.zeta, f.v, f.r, s.pipe.density, s.component, f.flow});
  }
  const RunSums summed = SumRun(run, flowMargin);
  if (summed.fault != RunFault::None) {
    CircuitSums faulty = Fault(CircuitFault::Run, summed.faultAt);
    faulty.run = summed.fault;
    return faulty;
  }
  // A typed flow below its followers', and a section after the first that
  // starts at the pump; then each radiator's own.
  for (const RunWarning& warning : summed.warnings) {
    if (warning.kind == RunWarning::Kind::FlowBelowFollowers)
      sums.warnings.push_back(
          {CircuitWarning::Kind::FlowBelowFollowers, warning.at, warning.followersFlow, warning.followers});
    else
      sums.warnings.push_back({CircuitWarning::Kind::StartsAtPump, warning.at, 0.0, {warning.firstStart}});
  }
  sums.indexRun = summed.indexRun;
  sums.indexTotal = summed.indexTotal;
  for (std::size_t i = 0; i < count; ++i) {
    CircuitFigures& f = sums.figures[i];
    f.sums = summed.figures[i];
    if (!f.sums.throttle) continue;
    // A radiator: its valve throttles what its circuit lacks of the index
    // circuit's drop, and its kv is the valve tab's for that flow and drop.
    const double throttle = *f.sums.throttle;
    if (throttle > 0.0) {
      const float q = ToSingle(ToCubicMetresPerHour(f.flow, ValveFlowUnit::LitresPerSecond));
      const float dp = ToSingle(ToBar(throttle / kPascalsPerKiloPascal, ValvePressureUnit::KiloPascals));
      f.kv = VentilKv(q, dp);
      if (throttle > kMostQuietThrottle) sums.warnings.push_back({CircuitWarning::Kind::Throttle, i, throttle});
    }
    if (f.v > kMostRadiatorVelocity) sums.warnings.push_back({CircuitWarning::Kind::Fast, i, f.v});
  }
  return sums;
}

}  // namespace calc
