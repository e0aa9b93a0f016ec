return Object "TheadDispacther" { TheadDispacther {} }
