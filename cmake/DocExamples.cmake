# cmake -DPAGE=<markdown> -DTEMPLATE=<source> -DOUTPUT=<source> -P DocExamples.cmake
# Puts the page's C++ blocks in the place of @EXAMPLES@, each as the body of an Example(...) call.
file(READ ${PAGE} rest)
set(opening "```cpp\n")
string(LENGTH "${opening}" opening_length)
set(EXAMPLES "")

string(FIND "${rest}" "${opening}" start)
while(start GREATER_EQUAL 0)
  math(EXPR start "${start} + ${opening_length}")
  string(SUBSTRING "${rest}" ${start} -1 rest)
  string(FIND "${rest}" "```" end)
  string(SUBSTRING "${rest}" 0 ${end} code)
  string(APPEND EXAMPLES "Example([](const std::string& folder) {\n${code}});\n")
  string(FIND "${rest}" "${opening}" start)
endwhile()

if(EXAMPLES STREQUAL "")
  message(FATAL_ERROR "${PAGE} has no examples")
endif()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
