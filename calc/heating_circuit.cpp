#include "calc/heating_circuit.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "calc/errors.h"
#include "calc/units.h"
#include "calc/valve.h"

namespace calc {

namespace {

// A radiator's drop is shown to this many kelvin (one decimal).
constexpr double kDropShownTo = 0.1;

CircuitSums Fault(CircuitFault fault, std::size_t at, std::string text = {}) {
  CircuitSums sums;
  sums.fault = fault;
  sums.faultAt = at;
  sums.text = std::move(text);
  return sums;
}

// A section's radiator as rated, its exponent and room where typed.
Radiator RadiatorOf(const CircuitSection& s) {
  return {s.rated.value_or(0.0), s.exponent.value_or(kDefaultRadiatorExponent),
          s.room.value_or(kDefaultRoomTemperature)};
}

// Whether a section's load is given off by its rated radiator.
bool RatedLoad(const CircuitSection& s) { return s.rated && s.load && *s.load > 0.0; }

}  // namespace

PipeFriction SectionFriction(double litresPerSecond, const Pipe& pipe) {
  return RoerRVaerde(ToSingle(litresPerSecond / kLitresPerCubicMetre), pipe);
}

double FlowOfLoad(double watts, double density, double heatCapacity, double deltaT) {
  return watts / (density * heatCapacity * deltaT) * kLitresPerCubicMetre;
}

RadiatorCheck CheckRadiators(const std::vector<CircuitSection>& sections) {
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const CircuitSection& s = sections[i];
    if (s.rated && !(*s.rated > 0.0)) return {CircuitFault::RadiatorRated, i};
    if (s.exponent && !(*s.exponent >= kLeastRadiatorExponent && *s.exponent <= kMostRadiatorExponent))
      return {CircuitFault::RadiatorExponent, i};
    if (s.room && !(*s.room >= kLeastRoomTemperature && *s.room <= kMostRoomTemperature))
      return {CircuitFault::RadiatorRoom, i};
  }
  return {};
}

SupplySearch LowestSupply(const std::vector<CircuitSection>& sections, double deltaT, const RadiatorRating& rating) {
  SupplySearch search;
  search.check = CheckRadiators(sections);
  if (search.check.fault != CircuitFault::None) {
    search.refusal = SupplySearch::Refusal::Radiator;
    return search;
  }
  bool any = false;
  double lowest = 0.0;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const CircuitSection& s = sections[i];
    if (!RatedLoad(s)) continue;
    const std::optional<double> supply = RadiatorLowestSupply(RadiatorOf(s), rating, *s.load, deltaT);
    if (!supply) {
      search.refusal = SupplySearch::Refusal::TooHot;
      search.at = i;
      return search;
    }
    if (!any || *supply > lowest) {
      lowest = *supply;
      search.at = i;
    }
    any = true;
  }
  if (!any) {
    search.refusal = SupplySearch::Refusal::NoRadiator;
    return search;
  }
  search.supply = SupplyRoundedUp(lowest);
  return search;
}

CircuitSums SumCircuit(const std::vector<CircuitSection>& sections, std::optional<double> deltaT, double flowMargin) {
  CircuitTemperatures temperatures;
  temperatures.deltaT = deltaT;
  return SumCircuit(sections, temperatures, flowMargin);
}

CircuitSums SumCircuit(const std::vector<CircuitSection>& sections, const CircuitTemperatures& temperatures,
                       double flowMargin) {
  const std::optional<double>& deltaT = temperatures.deltaT;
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

  if (const RadiatorCheck check = CheckRadiators(sections); check.fault != CircuitFault::None)
    return Fault(check.fault, check.at);

  // At a supply temperature, each rated radiator's return, in the sections'
  // order: the first that cannot give its load is the fault.
  std::vector<std::optional<double>> returns(count);
  if (temperatures.supply) {
    const double supply = *temperatures.supply;
    for (std::size_t i = 0; i < count; ++i) {
      const CircuitSection& s = sections[i];
      if (s.flow || !RatedLoad(s)) continue;
      const Radiator radiator = RadiatorOf(s);
      if (!(supply > radiator.room)) return Fault(CircuitFault::SupplyNotAboveRoom, i);
      returns[i] = RadiatorReturn(radiator, temperatures.rating, supply, *s.load);
      if (!returns[i]) {
        CircuitSums fault = Fault(CircuitFault::RadiatorShort, i);
        fault.figure = RadiatorMostOutput(radiator, temperatures.rating, supply);
        return fault;
      }
    }
  }

  // The flows, followers before the section they continue: a typed flow
  // stands; otherwise the section's own load and its followers' flows. A
  // rated radiator's load flows at its return; another load at the
  // system's drop.
  CircuitSums sums;
  std::vector<std::size_t> smallDrops;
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
      if (returns[i]) {
        const double drop = *temperatures.supply - *returns[i];
        own = FlowOfLoad(*s.load, s.pipe.density, s.heatCapacity, drop);
        f.ret = returns[i];
        // Said where the drop is below the system's by more than its
        // shown tenth of a kelvin can hide.
        if (deltaT && *deltaT - drop > kDropShownTo / 2.0) smallDrops.push_back(i);
      } else if (s.load) {
        if (!deltaT) return Fault(CircuitFault::NoDeltaT, i);
        own = FlowOfLoad(*s.load, s.pipe.density, s.heatCapacity, *deltaT);
        if (temperatures.supply) f.ret = *temperatures.supply - *deltaT;
      } else if (!hasFollowers[i]) {
        return Fault(CircuitFault::NoFlow, i);
      }
      f.flow = own + followers[i];
      f.flowWorkedOut = true;
      f.radiatorFlow = own;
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
  // A rated radiator that gives its load only at a drop below the system's.
  std::sort(smallDrops.begin(), smallDrops.end());
  for (const std::size_t i : smallDrops)
    sums.warnings.push_back({CircuitWarning::Kind::SmallDrop, i, *temperatures.supply - *sums.figures[i].ret, {}});
  sums.indexRun = summed.indexRun;
  sums.indexTotal = summed.indexTotal;
  // The radiators' returns mixed by their flows.
  if (temperatures.supply) {
    double flows = 0.0;
    double heat = 0.0;
    for (const CircuitFigures& f : sums.figures) {
      if (!f.ret) continue;
      flows += f.radiatorFlow;
      heat += f.radiatorFlow * *f.ret;
    }
    if (flows > 0.0) sums.mixedReturn = heat / flows;
  }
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
      if (throttle > kMostQuietThrottle) sums.warnings.push_back({CircuitWarning::Kind::Throttle, i, throttle, {}});
    }
    if (f.v > kMostRadiatorVelocity) sums.warnings.push_back({CircuitWarning::Kind::Fast, i, f.v, {}});
  }
  return sums;
}

}  // namespace calc
