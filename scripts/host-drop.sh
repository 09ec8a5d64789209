# Sourced by the scripts that build against a prebuilt host (package.sh,
# prebuilt-host.sh): oxel_host_drop <linux|windows> builds the stand-in
# alone in release mode, from the preset release or windows, and installs
# it as a vendor ships a host: headers and shared library in a drop folder
# of their own, without the test controls. The build is
# build/stand-in-host (build/windows-stand-in-host), the drop its drop/
# folder, whose full path the function leaves in oxel_host_drop_dir.

oxel_host_drop() {
    local preset build
    case $1 in
        linux) preset=release build=build/stand-in-host ;;
        windows) preset=windows build=build/windows-stand-in-host ;;
        *) echo "host-drop: unknown kind '$1' (known: linux windows)" >&2; return 2 ;;
    esac
    oxel_host_drop_dir=$PWD/$build/drop
    cmake --preset "$preset" -B "$build" -DCMAKE_BUILD_TYPE=Release -DOXEL_HOST=stand-in \
        -DOXEL_BUILD_TESTS=OFF -DOXEL_BUILD_BENCHMARKS=OFF -DOXEL_BUILD_TOOLS=OFF \
        -DCMAKE_INSTALL_PREFIX="$oxel_host_drop_dir" >/dev/null
    cmake --build "$build" --target oxel_api
    rm -rf "$oxel_host_drop_dir"
    cmake --install "$build" --component oxel_api_stand_in >/dev/null
}
