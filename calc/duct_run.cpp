#include "calc/duct_run.h"

#include <unordered_map>

namespace calc {

namespace {

RunSums Fault(RunFault fault, std::size_t at) {
  RunSums sums;
  sums.fault = fault;
  sums.faultAt = at;
  return sums;
}

// A run has one section at the fan or pump: a second one that starts there
// is most often one whose "from" was left empty. A section carrying less
// than its followers is a flow mistyped; a flow worked out as its
// followers' sum is not below it for rounding.
std::vector<RunWarning> Warnings(const std::vector<RunSection>& sections, const RunTree& tree, double flowMargin) {
  const std::size_t count = sections.size();
  std::vector<double> followersFlow(count, 0.0);
  std::vector<std::vector<std::size_t>> followers(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t parent = tree.parent[i];
    if (parent == kSource) continue;
    followers[parent].push_back(i);
    followersFlow[parent] += sections[i].flow.value_or(0.0);
  }
  std::vector<RunWarning> warnings;
  std::size_t firstStart = kSource;
  for (std::size_t i = 0; i < count; ++i) {
    if (tree.parent[i] == kSource) {
      if (firstStart == kSource)
        firstStart = i;
      else
        warnings.push_back({RunWarning::Kind::StartsAtSource, i, firstStart, 0.0, {}});
    }
    const auto& flow = sections[i].flow;
    if (flow && followersFlow[i] > *flow + flowMargin + 1e-9 * followersFlow[i])
      warnings.push_back({RunWarning::Kind::FlowBelowFollowers, i, 0, followersFlow[i], followers[i]});
  }
  return warnings;
}

}  // namespace

RunTree PlanRun(const std::vector<std::string>& names, const std::vector<std::string>& froms) {
  const std::size_t count = names.size();
  RunTree tree;
  const auto fault = [&tree](RunFault kind, std::size_t at) {
    tree.fault = kind;
    tree.faultAt = at;
    return tree;
  };
  std::unordered_map<std::string, std::size_t> byName;
  for (std::size_t i = 0; i < count; ++i)
    if (!byName.emplace(names[i], i).second) return fault(RunFault::SameName, i);
  tree.parent.assign(count, kSource);
  tree.continued.assign(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    if (froms[i].empty()) continue;
    const auto found = byName.find(froms[i]);
    if (found == byName.end()) return fault(RunFault::UnknownFrom, i);
    tree.parent[i] = found->second;
    tree.continued[found->second] = true;
  }
  // Each path walked up to a section already placed; a walk that meets
  // itself is a loop.
  tree.order.reserve(count);
  std::vector<int> state(count, 0);  // 0 not placed, 1 on the walk, 2 placed
  std::vector<std::size_t> walk;
  for (std::size_t start = 0; start < count; ++start) {
    walk.clear();
    std::size_t at = start;
    while (at != kSource && state[at] == 0) {
      state[at] = 1;
      walk.push_back(at);
      at = tree.parent[at];
    }
    if (at != kSource && state[at] == 1) return fault(RunFault::Loop, at);
    for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
      tree.order.push_back(*it);
      state[*it] = 2;
    }
  }
  return tree;
}

RunSums SumRun(const std::vector<RunSection>& sections, double flowMargin) {
  const std::size_t count = sections.size();
  if (count > kMostRunSections) return Fault(RunFault::TooMany, kMostRunSections);
  std::vector<std::string> names;
  std::vector<std::string> froms;
  names.reserve(count);
  froms.reserve(count);
  std::unordered_map<std::string, std::size_t> byName;
  for (std::size_t i = 0; i < count; ++i) {
    const RunSection& section = sections[i];
    if (!byName.emplace(section.name, i).second) return Fault(RunFault::SameName, i);
    // "Not below 0" also refuses a length or sum that is no number.
    if (!(section.length >= 0)) return Fault(RunFault::NegativeLength, i);
    if (!(section.zeta >= 0)) return Fault(RunFault::NegativeZeta, i);
    names.push_back(section.name);
    froms.push_back(section.from);
  }
  const RunTree tree = PlanRun(names, froms);
  if (tree.fault != RunFault::None) return Fault(tree.fault, tree.faultAt);

  RunSums sums;
  sums.figures.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const RunSection& s = sections[i];
    RunFigures& f = sums.figures[i];
    f.friction = s.r * s.length;
    f.local = s.zeta * s.rho * s.v * s.v / 2.0;
    f.fixed = s.fixed;
    f.section = f.friction + f.local + f.fixed;
  }
  // The totals from the source, each section after the one it continues.
  for (const std::size_t i : tree.order) {
    const std::size_t parent = tree.parent[i];
    sums.figures[i].fromSource = (parent == kSource ? 0.0 : sums.figures[parent].fromSource) + sums.figures[i].section;
  }
  // The index run ends at the outlet with the largest total (the first of
  // equal ones); every outlet throttles the rest.
  std::size_t index = kSource;
  for (std::size_t i = 0; i < count; ++i)
    if (!tree.continued[i] && (index == kSource || sums.figures[i].fromSource > sums.figures[index].fromSource))
      index = i;
  if (index == kSource) return sums;
  sums.indexTotal = sums.figures[index].fromSource;
  for (std::size_t i = 0; i < count; ++i)
    if (!tree.continued[i]) sums.figures[i].throttle = sums.indexTotal - sums.figures[i].fromSource;
  for (std::size_t at = index; at != kSource; at = tree.parent[at]) sums.indexRun.insert(sums.indexRun.begin(), at);
  sums.warnings = Warnings(sections, tree, flowMargin);
  return sums;
}

}  // namespace calc
