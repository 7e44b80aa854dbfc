#!/usr/bin/env bash
# Fuzzes every reader of outside bytes: tools/fuzz.sh [SECONDS]  (default 60 each)
# Builds the harnesses with clang, libFuzzer, ASan and UBSan in a build folder of their own
# (QB_FUZZ_BUILD, default build-fuzz), writes the seed corpus from the built assets and a short
# headless run, then runs each harness for SECONDS, at most QB_FUZZ_JOBS (default 8) at a
# time. Prints each harness's executions and coverage; fails on a crash, a leak or undefined
# behaviour, whose input is kept in the build's fuzz-runs folder.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="${QB_FUZZ_BUILD:-$here/build-fuzz}"
jobs="${QB_FUZZ_JOBS:-8}"
if ! command -v clang++-14 >/dev/null; then
  echo "fuzz.sh: needs clang++-14 and libclang-rt-14-dev" >&2
  exit 2
fi
harnesses=(table_decoder local_data_read text_table csv_source save_file
           json_tree sntp_reply web_reply coupon_table installation_settings stored_settings)
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14 \
    -DQB_FUZZ=ON -DQB_BUILD_BENCH=OFF >/dev/null
fi
targets=(quillbarrow fuzz_seeds qb_tables qb_assets)
for h in "${harnesses[@]}"; do targets+=("fuzz_$h"); done
cmake --build "$build" --target "${targets[@]}" -- -j"${QB_BUILD_JOBS:-$(nproc)}"
(cd "$build" && ctest -R '^fuzz_seed_corpus$' --output-on-failure >/dev/null)

runs="$build/fuzz-runs"
rm -rf "$runs"
mkdir -p "$runs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_one() {
  local h="$1"
  local corpus="$build/tests/fuzz/corpus/$h"
  mkdir -p "$corpus"
  if "$build/tests/fuzz/fuzz_$h" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$runs/$h-" "$corpus" "$build/tests/fuzz/seeds/$h" >"$runs/$h.log" 2>&1; then
    echo ok >"$runs/$h.status"
  else
    echo failed >"$runs/$h.status"
  fi
}
export -f run_one
export build runs seconds
printf '%s\n' "${harnesses[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'

failed=0
printf '%-22s %12s %8s %8s  %s\n' harness executions cov ft result
for h in "${harnesses[@]}"; do
  log="$runs/$h.log"
  execs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
  cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo '?')"
  ft="$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo '?')"
  status="$(cat "$runs/$h.status")"
  printf '%-22s %12s %8s %8s  %s\n' "$h" "$execs" "$cov" "$ft" "$status"
  if [ "$status" != ok ]; then
    failed=1
    echo "  see $log" >&2
  fi
done
exit "$failed"
