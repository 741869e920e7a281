#!/usr/bin/python3
"""The pipe fittings and the tees as python3-fluids computes them.

Every case of the table is asked of the acceptance driver ("zeta KEY
name=value ...", ζ on the fitting's reference velocity) and compared with
the fluids function of the same method (Crane TP-410): 1.5 % for pipe bends,
whose n-table fluids fits with a polynomial, 0.5 % for the rest.
    fittings_against_fluids.py DRIVER
"""
import itertools
import math
import os
import subprocess
import sys
import tempfile

import fluids.fittings as ff
from fluids.friction import ft_Crane

DRIVER = sys.argv[1]


def cases():
    """(driver line, fluids value, relative tolerance)"""
    for d, r, angle in itertools.product((0.0126, 0.0217, 0.0273, 0.0531, 0.1551), (1, 1.5, 3, 10),
                                         (45, 90, 180)):
        yield (f"pipe_bend D_m={d} r_D={r} angle_deg={angle}",
               ff.bend_rounded_Crane(Di=d, angle=angle, bend_diameters=r), 0.015)
    for d in (0.0126, 0.0217, 0.0531, 0.1551):
        for angle in (45, 90):
            yield (f"pipe_elbow D_m={d} angle_deg={angle}", ff.bend_rounded(Di=d, angle=angle, method="Crane standard"),
                   0.005)
        yield f"pipe_valve_ball D_m={d}", ff.K_ball_valve_Crane(d, d, 0), 0.005
        yield f"pipe_valve_gate D_m={d}", ff.K_gate_valve_Crane(d, d, 0), 0.005
        yield f"pipe_valve_check D_m={d} type=swing", ff.K_swing_check_valve_Crane(d, angled=True), 0.005
        yield f"pipe_valve_check D_m={d} type=swing_straight", ff.K_swing_check_valve_Crane(d, angled=False), 0.005
        yield f"pipe_valve_check D_m={d} type=lift_inline", ff.K_lift_check_valve_Crane(d, d, angled=False), 0.005
        for kv in (0.5, 2.5, 16):
            yield f"pipe_valve_kv D_m={d} Kv_m3h={kv}", ff.Kv_to_K(kv, d), 0.005
    for small, large, angle in itertools.product((0.0126, 0.0217), (0.0273, 0.0531), (10, 30, 60, 180)):
        yield (f"pipe_contraction D1_m={large} D2_m={small} angle_deg={angle}",
               ff.contraction_conical_Crane(Di1=large, Di2=small, angle=angle), 0.005)
        yield (f"pipe_expansion D1_m={small} D2_m={large} angle_deg={angle}",
               ff.diffuser_conical_Crane(Di1=small, Di2=large, angle=angle), 0.005)
    yield "pipe_radiator_connection", ff.exit_normal() + ff.entrance_sharp(method="Crane"), 0.005
    # The tees, duct and pipe alike, K on the combined flow's velocity;
    # fluids takes the straight outlet's flow, Q_run = Q_combined - Q_branch.
    functions = {
        "diverging_branch": ff.K_branch_diverging_Crane,
        "diverging_passage": ff.K_run_diverging_Crane,
        "converging_branch": ff.K_branch_converging_Crane,
        "converging_passage": ff.K_run_converging_Crane,
    }
    for (name, function), system in itertools.product(functions.items(), ("duct", "pipe")):
        for beta, q, angle in itertools.product((0.5, 0.64, 0.8, 1.0), (0.2, 0.5, 0.8), (30, 45, 60, 90)):
            main = 0.25
            branch = main * beta
            combined = 0.3
            yield (f"{system}_tee_{name} D_main={main} D_branch={branch} Q_combined={combined} "
                   f"Q_branch={combined * q} angle_deg={angle}",
                   function(main, branch, combined * (1 - q), combined * q, angle=angle), 0.005)


def main():
    table = list(cases())
    with tempfile.TemporaryDirectory() as folder:
        scenario = os.path.join(folder, "zeta.scn")
        with open(scenario, "w", encoding="utf-8") as out:
            out.write("start\n")
            for line, _, _ in table:
                out.write(f"zeta {line}\n")
        run = subprocess.run([DRIVER, scenario], capture_output=True, text=True, timeout=240,
                             env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    printed = [line for line in run.stdout.splitlines() if line != "ok" and "passed" not in line]
    if len(printed) != len(table):
        print(run.stdout, run.stderr)
        sys.exit(f"{len(printed)} answers to {len(table)} questions")
    failures = []
    for (line, expected, tolerance), answer in zip(table, printed):
        try:
            got = float(answer)
        except ValueError:
            failures.append(f"{line}: {answer}")
            continue
        # Six decimals printed: half of the last one besides the tolerance.
        if abs(got - expected) > tolerance * abs(expected) + 5e-7:
            failures.append(f"{line}: {got} against fluids {expected:.6f}")
    for failure in failures:
        print("FAIL", failure)
    print(f"{len(table) - len(failures)} of {len(table)} as fluids has them")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
