# oxel_embed_corpus(<function> <folder> <output>): writes a C++ source whose
# oxel_fuzz::<function>() returns every file of <folder> as a Seed, so that
# the replay test holds its corpus and needs no path at run time. The folder
# is globbed with CONFIGURE_DEPENDS: a new seed file reconfigures the build.
function(oxel_embed_corpus function folder output)
    file(GLOB seeds CONFIGURE_DEPENDS LIST_DIRECTORIES false ${folder}/*)
    list(SORT seeds)
    set(entries "")
    foreach(seed IN LISTS seeds)
        get_filename_component(name ${seed} NAME)
        string(MAKE_C_IDENTIFIER ${name} name)
        file(READ ${seed} hex HEX)
        string(LENGTH "${hex}" digits)
        math(EXPR size "${digits} / 2")
        # Every byte as a hex escape: no character of a seed can end the
        # literal early, and a NUL byte stays part of the seed.
        string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
        string(APPEND entries "        {\"${name}\", std::string(\"${escaped}\", ${size})},\n")
    endforeach()
    file(CONFIGURE OUTPUT ${output} CONTENT [[
// Generated from @folder@ by EmbedCorpus.cmake; do not edit.
#include "SeedCorpus.h"

namespace oxel_fuzz {

const std::vector<Seed>& @function@() {
    static const std::vector<Seed> seeds{
@entries@    };
    return seeds;
}

}  // namespace oxel_fuzz
]] @ONLY)
endfunction()
