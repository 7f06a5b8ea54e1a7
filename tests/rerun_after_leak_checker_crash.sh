#!/usr/bin/env bash
# Runs one test command. When the leak checker itself crashes at exit ("Tracer caught signal":
# its stop-the-world tracer faulting while it walks the process, a rare fault of the sanitizer
# runtime that reports no leak and comes and goes with timing), the command runs once more and
# that second run decides. A real leak, a failed test or a second tracer crash still fails.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$@" >"$out" 2>&1
status=$?
cat "$out"
if [ "$status" -ne 0 ] && grep -q "Tracer caught signal" "$out"; then
  echo "rerun_after_leak_checker_crash: the leak checker crashed at exit (no leak reported); running the test once more"
  "$@"
  status=$?
fi
exit "$status"
