# GoogleTest for the tests: Debian's installed package.
find_package(GTest REQUIRED)
