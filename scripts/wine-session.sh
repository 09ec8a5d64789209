# Sourced by the scripts that run Windows programs under Wine:
# oxel_wine_session <build-folder> gives them a Wine prefix of the build's
# own, without a display and without the offers to install .NET and HTML
# engines that nothing here uses, and one server for the whole run;
# oxel_windows_tests <build-folder> then runs a Windows build's tests.

oxel_wine_session() {
    export WINEPREFIX="$1/wine-prefix"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    unset DISPLAY WAYLAND_DISPLAY
    # Stops the prefix's server, which Wine leaves running for a few seconds
    # after its last program, so that nothing outlives the script.
    trap 'wineserver -k 2>/dev/null || true' EXIT
    if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
        echo "wine: creating the Wine prefix $WINEPREFIX"
        mkdir -p "$1"
        wine wineboot --init >/dev/null 2>&1
        wineserver -w
    fi
    # One server for the whole run: left to itself it exits a few seconds
    # after its last program, and a program that starts while it is going
    # away dies with "recvmsg: Connection reset by peer" before it runs at
    # all. A server already running for this prefix (it refuses a second)
    # serves as well.
    wineserver -p || true
    # Wine's own background programs start with the first program and live
    # as long as the server; started here, their output goes nowhere.
    # Started by a test, they would hold that test's output open and ctest
    # would wait for it.
    wine cmd.exe /c exit </dev/null >/dev/null 2>&1
}

# ctest with the given arguments, for programs run under Wine. Listing a
# program's tests runs the program; Wine has been seen to hang, once in a
# while, on a program it had started at once many times before, and ctest
# then stops at the listing ("Process terminated due to timeout") with no
# test run. That one case is tried once more; a test that fails, fails.
oxel_wine_ctest() {
    local log status
    log=$(mktemp)
    ctest "$@" 2>&1 | tee "$log"
    status=${PIPESTATUS[0]}
    if [[ $status -ne 0 ]] && grep -q "Error running test executable" "$log" &&
        grep -q "Process terminated due to timeout" "$log"; then
        echo "wine: a program hung while its tests were listed; ctest once more"
        ctest "$@"
        status=$?
    fi
    rm -f "$log"
    return "$status"
}

# oxel_windows_tests <build-folder>: the DLL's export table, read on this
# machine, then every test program under Wine. Under load Wine now and then
# fails to start a program at all, so a failed test gets one more run. The
# folder is any build of the preset windows; a test preset would run the
# tests of the preset's own folder whatever folder ctest is given.
oxel_windows_tests() {
    local status=0
    local ctest_arguments=(--test-dir "$1" --output-on-failure --no-tests=error)
    echo "windows: the export table"
    oxel_wine_ctest "${ctest_arguments[@]}" -R '^ExportTable\.' || status=1
    echo "windows: every test program under Wine"
    oxel_wine_ctest "${ctest_arguments[@]}" -E '^ExportTable\.' --repeat until-pass:2 || status=1
    return "$status"
}
