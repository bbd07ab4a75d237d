package=qrencode

recipe() {
    cross_cmake -DWITH_TOOLS=NO -DWITH_TESTS=NO -DWITHOUT_PNG=ON
    cmake --build out --target install
}
