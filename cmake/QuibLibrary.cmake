# One static library per source folder. Sources are picked up from the folder
# itself so that adding a class needs no edit here; the dependency list is what
# enforces the layer order at link time.
#
#   quib_library(NAME model FOLDER src/model DEPENDS quib_editions)
#   quib_library(NAME editor FOLDER src/editor WIDGETS DEPENDS ...)
#
# Precompiled headers are built once per flavour (headless, widgets, tests)
# and reused by every target of that flavour.

set(QUIB_PCH_HEADLESS
  <algorithm> <functional> <memory> <optional> <vector>
  <QtCore/QByteArray> <QtCore/QDebug> <QtCore/QDir> <QtCore/QFile>
  <QtCore/QFileInfo> <QtCore/QHash> <QtCore/QList> <QtCore/QMap>
  <QtCore/QObject> <QtCore/QPointF> <QtCore/QPointer> <QtCore/QRectF>
  <QtCore/QSizeF> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant>
  <QtGui/QColor> <QtGui/QImage> <QtGui/QPainter> <QtGui/QPainterPath>)
set(QUIB_PCH_WIDGETS ${QUIB_PCH_HEADLESS} <QtWidgets/QWidget> <QtWidgets/QMainWindow>)

function(quib_pch_provider name)
  set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
  if(NOT EXISTS "${stub}")
    file(WRITE "${stub}" "// precompiled header carrier\n")
  endif()
  add_library(${name} OBJECT "${stub}")
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

quib_pch_provider(quib_pch_headless Qt6::Core Qt6::Gui)
target_precompile_headers(quib_pch_headless PRIVATE ${QUIB_PCH_HEADLESS})
quib_pch_provider(quib_pch_widgets Qt6::Core Qt6::Gui Qt6::Widgets)
target_precompile_headers(quib_pch_widgets PRIVATE ${QUIB_PCH_WIDGETS})

function(quib_library)
  cmake_parse_arguments(ARG "WIDGETS" "NAME;FOLDER" "DEPENDS" ${ARGN})
  set(dir "${PROJECT_SOURCE_DIR}/${ARG_FOLDER}")
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${dir}/*.h")
  set(target quib_${ARG_NAME})
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    if(ARG_WIDGETS)
      target_link_libraries(${target} PUBLIC Qt6::Widgets)
      target_precompile_headers(${target} REUSE_FROM quib_pch_widgets)
    else()
      target_precompile_headers(${target} REUSE_FROM quib_pch_headless)
    endif()
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
  endif()
endfunction()

# One test executable per source folder: every .cpp under tests/FOLDER. The
# tests' precompiled header, with QtTest and GoogleTest, serves them all.
#
# Test code is compiled unoptimised, with line tables only: optimising it
# doubled the cost of building the tests and bought nothing, since a test's
# time is spent in the code under test, which is built as configured. The
# precompiled header and the test programs share these flags, or the header
# would not be used.
function(quib_test_flags target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE "$<$<NOT:$<CONFIG:Debug>>:-O0;-g1>")
  endif()
endfunction()

function(quib_test_pch)
  quib_pch_provider(quib_pch_test Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Test GTest::gtest GTest::gmock)
  target_precompile_headers(quib_pch_test PRIVATE ${QUIB_PCH_WIDGETS} <gtest/gtest.h>)
  quib_test_flags(quib_pch_test)
endfunction()

# A test file's own code costs little beside the headers every file reads
# again, so batches of test files share one compile. The batches name their
# files relative to tests/, unlike CMake's own unity files, so that every
# checkout writes the same batch and the compiler cache serves them all.
function(quib_test_batches out target)
  set(batches)
  list(LENGTH ARGN total)
  set(first 0)
  while(first LESS total)
    list(SUBLIST ARGN ${first} 8 batch_sources)
    set(text "")
    foreach(source IN LISTS batch_sources)
      file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}/tests" "${source}")
      string(APPEND text "#include \"${relative}\"\n")
    endforeach()
    math(EXPR number "${first} / 8")
    set(batch "${CMAKE_CURRENT_BINARY_DIR}/${target}_batches/batch_${number}.cpp")
    file(CONFIGURE OUTPUT "${batch}" CONTENT "${text}" @ONLY)
    list(APPEND batches "${batch}")
    math(EXPR first "${first} + 8")
  endwhile()
  set(${out} ${batches} PARENT_SCOPE)
endfunction()

function(quib_test_suite)
  cmake_parse_arguments(ARG "" "NAME;FOLDER" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${ARG_FOLDER}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target test_${ARG_NAME})
  quib_test_batches(batches ${target} ${sources})
  # The test files stay sources, compiled only through their batch, so that
  # moc still reads them.
  set_source_files_properties(${sources} PROPERTIES HEADER_FILE_ONLY ON)
  add_executable(${target} ${batches} ${sources})
  target_link_libraries(${target} PRIVATE quib_testsupport Qt6::Test ${ARG_DEPENDS})
  target_precompile_headers(${target} REUSE_FROM quib_pch_test)
  quib_test_flags(${target})
  # Names a test file keeps to itself are unique in its program; what test
  # files share comes from support/. A fixture of an unnamed namespace is
  # then not in the main file, which GCC warns of to no purpose.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
