# Sourced by ./run, ./test and the scripts that build and run the client: which build they use.
# QZ_PRESET names a preset of CMakePresets.json; without it, the default: asan, the optimised and
# sanitized clang build that CI checks and the suite runs in (cmake/README.md lists the others).
qz_default_preset=asan
qz_preset=${QZ_PRESET:-$qz_default_preset}

# qz_sanitizer_env PRESET: for a sanitized build (asan, fuzz), the sanitizer options the suite runs
# under (CMakePresets.json's asan test preset), unless already set: leaks inside the text engine's
# system libraries are suppressed.
qz_sanitizer_env() {
  case "$1" in
    asan|fuzz)
      export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0}
      export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp}
      export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
      ;;
  esac
}
