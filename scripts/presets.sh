# Sourced by the scripts that build: how they run the CMake presets of
# CMakePresets.json.
#
# CMake and CTest take their numbers of parallel jobs from
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL; unset, both are the
# machine's cores here.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# oxel_preset_build <preset> [cmake arguments...]: configures the preset,
# with OXEL_WERROR from the environment when that is set (the presets that
# run tests default to ON), and builds it.
oxel_preset_build() {
    local preset=$1
    shift
    local werror=()
    [[ -n ${OXEL_WERROR:-} ]] && werror=(-DOXEL_WERROR="$OXEL_WERROR")
    cmake --preset "$preset" "${werror[@]}" "$@" >/dev/null && cmake --build --preset "$preset"
}
