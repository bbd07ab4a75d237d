package=googletest

recipe() {
    cross_cmake -DCMAKE_CXX_STANDARD=20
    cmake --build out --target install
}
