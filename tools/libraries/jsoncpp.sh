package=libjsoncpp

recipe() {
    cross_cmake -DJSONCPP_WITH_TESTS=OFF -DJSONCPP_WITH_POST_BUILD_UNITTEST=OFF -DBUILD_OBJECT_LIBS=OFF \
        -DCMAKE_CXX_STANDARD=17
    cmake --build out --target install
}
