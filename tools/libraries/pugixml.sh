package=pugixml

recipe() {
    cross_cmake
    cmake --build out --target install
}
