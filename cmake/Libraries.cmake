# The third-party libraries as targets. ./dev builds them from the recipes in tools/libraries/.

include(${CMAKE_BINARY_DIR}/library-paths.cmake)

function(tessarune_import name recipe)
    cmake_parse_arguments(arg "" "" "ARCHIVES;LINK;DEFINE" ${ARGN})
    list(TRANSFORM arg_ARCHIVES REPLACE "(.+)" "${${recipe}_prefix}/lib/lib\\1.a")
    # As a real library, so that CMake knows that all the rest must follow it on the link line.
    list(POP_FRONT arg_ARCHIVES first)
    add_library(ext::${name} STATIC IMPORTED)
    set_target_properties(ext::${name} PROPERTIES IMPORTED_LOCATION ${first})
    target_include_directories(ext::${name} INTERFACE ${${recipe}_prefix}/include)
    target_link_libraries(ext::${name} INTERFACE ${arg_ARCHIVES} ${arg_LINK})
    target_compile_definitions(ext::${name} INTERFACE ${arg_DEFINE})
endfunction()

tessarune_import(openssl openssl ARCHIVES ssl crypto LINK ws2_32 delayed::crypt32)
tessarune_import(curl curl ARCHIVES curl LINK ext::openssl delayed::bcrypt DEFINE CURL_STATICLIB)
tessarune_import(jsoncpp jsoncpp ARCHIVES jsoncpp)
tessarune_import(pugixml pugixml ARCHIVES pugixml)
tessarune_import(x264 x264 ARCHIVES x264)
tessarune_import(ffmpeg ffmpeg ARCHIVES avformat avcodec swscale avutil LINK ext::x264 delayed::bcrypt)
tessarune_import(yuv libyuv ARCHIVES yuv)
tessarune_import(qrencode qrencode ARCHIVES qrencode)
tessarune_import(gtest googletest ARCHIVES gmock gtest)
tessarune_import(httplib httplib ARCHIVES httplib LINK ext::openssl ws2_32 crypt32 cryptui DEFINE CPPHTTPLIB_OPENSSL_SUPPORT)

# stb is headers only. It is linked in alone, to keep the rest of the host's headers out of the cross build.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/stb)
file(CREATE_LINK /usr/include/stb ${CMAKE_BINARY_DIR}/stb/stb SYMBOLIC)
add_library(ext::stb INTERFACE IMPORTED)
target_include_directories(ext::stb INTERFACE ${CMAKE_BINARY_DIR}/stb)
